// A dropdown. A tap opens its options on one sheet over the whole window, each as tall as the dropdown itself; a tap
// beside the sheet, or the back key, closes it unchanged.
import QtQuick

ImageNode {
    id: dropdown

    component Caption: LabelNode {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 64
    }

    Caption {
        node: dropdown.node
    }

    MouseArea {
        anchors.fill: parent
        onClicked: list.active = true
    }

    Loader {
        id: list

        // Over the scaled canvas and all it holds, so the sheet works out where in the window its dropdown is.
        parent: dropdown.Window.contentItem
        anchors.fill: parent
        z: 1
        focus: active
        active: false
        sourceComponent: veil
    }

    Component {
        id: veil

        MouseArea {
            id: around

            // Worked out again when the window changes size.
            readonly property rect anchor: width * height > 0
                                           ? dropdown.mapToItem(null, 0, 0, dropdown.width, dropdown.height)
                                           : Qt.rect(0, 0, 1, 1)

            focus: true
            onClicked: list.active = false
            Keys.onEscapePressed: list.active = false
            Keys.onBackPressed: list.active = false

            Rectangle {
                anchors.fill: parent
                color: Qt.alpha(dropdown.node.color, 0.45)
            }

            ImageNode {
                node: dropdown.node
                x: around.anchor.x + (around.anchor.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: dropdown.width + 60
                height: options.height + 48
                scale: around.anchor.width / dropdown.width

                Column {
                    id: options

                    anchors.centerIn: parent

                    Repeater {
                        model: dropdown.node.options

                        MouseArea {
                            id: option

                            required property int index
                            required property string modelData

                            width: dropdown.width + 20
                            height: dropdown.height + 8
                            onClicked: {
                                dropdown.node.choose(index)
                                list.active = false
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
}
