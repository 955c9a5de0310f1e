// An image or a panel.
import QtQuick
import Vuveda

Drawing {
    required property QtObject node

    picture: node.picture
}
