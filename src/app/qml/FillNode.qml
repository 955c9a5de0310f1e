// A plain colour.
import QtQuick

Rectangle {
    required property QtObject node

    color: node.color
}
