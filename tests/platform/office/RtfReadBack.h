// Reads back the RTF the program writes: the text, the pictures, the placed texts (frames and
// text boxes), the other drawing objects and the sections' papers. Unknown control words are
// ignored.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>

namespace nuvri::test {

struct RtfFrameRead {
    QRect rect;  // posx, posy, absw, |absh|
    QString text;
    bool bold = false;  // some run of it is bold
    char alignment = 'l';
    int halfPoints = 0;
};

struct RtfShapeRead {
    QRect box;  // shpleft, shptop to shpright, shpbottom
    QMap<QString, QString> properties;  // shapeType, lineWidth, fFilled, ...
    int type() const { return properties.value(QStringLiteral("shapeType")).toInt(); }
};

struct RtfSectionRead {
    QSize paper;  // pgwsxn, pghsxn
    bool landscape = false;
};

struct RtfRead {
    bool balanced = true;
    QString text;  // all text; \par, \line → "\n"; \tab → "\t"; \page, \sect → "\f"
    QList<QByteArray> pictures;  // hex-decoded picture data
    QList<QByteArray> pictureKinds;  // "pngblip" / "jpegblip"
    QList<QSize> goals;
    QList<QRect> pictureFrames;  // the frame each picture stands in, empty when none
    QList<RtfFrameRead> frames;  // texts at a fixed place: framed paragraphs and text boxes
    QList<RtfShapeRead> shapes;  // drawing objects other than text boxes
    QList<RtfSectionRead> sections;
};

RtfRead readRtf(const QByteArray& rtf);

}  // namespace nuvri::test
