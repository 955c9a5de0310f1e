// A button: its own picture, if it has one, over the skin for its state; veiled while it waits for a steady finger.
import QtQuick
import Vuveda

ImageNode {
    id: button

    Drawing {
        anchors.fill: parent
        z: -1
        picture: button.node.skin
    }

    Drawing {
        anchors.fill: parent
        z: 10000
        visible: button.node.waiting
        opacity: 0.5
        picture: button.node.veil
    }
}
