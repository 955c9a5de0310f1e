// A dropdown. Its options open on one sheet over it, each as tall as the dropdown itself.
import QtQuick
import QtQuick.Templates as T

T.ComboBox {
    id: dropdown

    required property QtObject node

    component Caption: LabelNode {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 64
    }

    model: node.options
    background: ImageNode {
        node: dropdown.node

        Caption {
            node: dropdown.node
        }
    }

    popup: T.Popup {
        id: list

        parent: T.Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true

        background: Rectangle {
            color: Qt.alpha(dropdown.node.color, 0.45)
        }
        contentItem: MouseArea {
            // A popup lies outside the scaled canvas, so it works out where in the window its dropdown is.
            readonly property rect anchor: list.visible && width * height > 0
                                           ? dropdown.mapToItem(null, 0, 0, dropdown.width, dropdown.height)
                                           : Qt.rect(0, 0, 1, 1)

            onClicked: list.close()

            Loader {
                x: parent.anchor.x + (parent.anchor.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                scale: parent.anchor.width / dropdown.width
                active: list.visible
                sourceComponent: sheet
            }
        }
    }

    Component {
        id: sheet

        ImageNode {
            node: dropdown.node
            width: dropdown.width + 60
            height: options.height + 48

            Column {
                id: options

                anchors.centerIn: parent

                Repeater {
                    model: dropdown.model

                    MouseArea {
                        id: option

                        required property int index
                        required property string modelData

                        width: dropdown.width + 20
                        height: dropdown.height + 8
                        onClicked: {
                            dropdown.node.choose(index)
                            list.close()
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: 8
                            color: dropdown.node.color
                            opacity: option.pressed ? 0.3 : option.modelData === dropdown.node.text ? 0.18 : 0.05
                        }
                        Caption {
                            node: dropdown.node
                            text: option.modelData
                        }
                    }
                }
            }
        }
    }
}
