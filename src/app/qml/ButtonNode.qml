// A button: its own picture, if it has one, over the skin for its state.
import QtQuick
import Vuveda

ImageNode {
    id: button

    Drawing {
        anchors.fill: parent
        z: -1
        picture: button.node.skin
    }
}
