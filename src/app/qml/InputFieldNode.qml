// A one-line text field.
import QtQuick

ImageNode {
    id: field

    TextInput {
        anchors.fill: parent
        leftPadding: 24
        rightPadding: 24
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
        font: field.node.font
        color: field.node.color
        text: field.node.text
        onTextEdited: field.node.type(text)
    }
}
