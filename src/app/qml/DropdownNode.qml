// A dropdown. Its options open in the middle of the window, each as large as the dropdown itself.
import QtQuick
import QtQuick.Templates as T

T.ComboBox {
    id: dropdown

    required property QtObject node

    component Option: ImageNode {
        id: option

        property alias text: caption.text

        node: dropdown.node
        width: dropdown.width
        height: dropdown.height

        LabelNode {
            id: caption

            node: option.node
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 64
        }
    }

    model: node.options
    background: Option {}

    popup: T.Popup {
        id: list

        parent: T.Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true

        background: Rectangle {
            color: Qt.alpha(dropdown.node.color, 0.8)
        }
        contentItem: MouseArea {
            onClicked: list.close()

            Column {
                anchors.centerIn: parent
                spacing: 8
                // A popup lies outside the scaled canvas, so it takes that scale over from its dropdown.
                scale: list.visible && list.width > 0 ? dropdown.mapToItem(null, 0, 0, 1, 1).width : 1

                Repeater {
                    model: list.visible ? dropdown.model : []

                    Option {
                        id: row

                        required property int index
                        required property string modelData

                        text: modelData
                        scale: finger.pressed ? 0.96 : 1

                        MouseArea {
                            id: finger

                            anchors.fill: parent
                            onClicked: {
                                dropdown.node.choose(row.index)
                                list.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
