// A text that wraps, and shrinks if it must, to fit its box.
import QtQuick

Text {
    required property QtObject node

    text: node.text
    textFormat: Text.PlainText
    font: node.font
    color: node.color
    style: node.outline.a > 0 ? Text.Outline : Text.Normal
    styleColor: node.outline
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: node.smallestText
    horizontalAlignment: node.alignment & (Text.AlignLeft | Text.AlignHCenter)
    verticalAlignment: node.alignment & (Text.AlignTop | Text.AlignVCenter)
}
