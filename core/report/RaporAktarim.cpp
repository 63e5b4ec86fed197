// Exports of a previewed report.
#include "core/report/RaporAktarim.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/office/XlsWriter.h"
#include "platform/report/PagePainter.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace nuvri {

namespace {

enum class AktarimTuru { Word, Excel, Pdf };

// One row per export tool. arac is compared with the caller's caption letter for letter, "&"
// included; filtre is in the old "description|pattern" form that QtDosyaFiltresi converts, and
// uzanti carries its dot because it is appended directly to the proposed name.
struct AktarimTanimi {
    AktarimTuru tur;
    QString arac;
    QString filtre;
    QString uzanti;
};

const std::vector<AktarimTanimi>& aktarimlar()
{
    static const std::vector<AktarimTanimi> t = {
        {AktarimTuru::Word, QStringLiteral("&Word"), QStringLiteral("Word (*.doc)|*.doc"), QStringLiteral(".doc")},
        {AktarimTuru::Excel, QStringLiteral("&Excel"), QStringLiteral("Excel (*.xls)|*.xls"), QStringLiteral(".xls")},
        {AktarimTuru::Pdf, QStringLiteral("&Pdf"), QStringLiteral("Pdf (*.pdf)|*.pdf"), QStringLiteral(".pdf")},
    };
    return t;
}

// Bar codes and cut pictures go to the word processor at this resolution: sharp on paper.
constexpr double kResimCozunurlugu = 300;
// Texts whose left edges lie this close share a column; tops this close share a line.
constexpr double kKolonPayi = 60;
// Both tolerances are in twips, the unit of the page items: 60 is 3 points and 100 is 5 points. A
// gap of exactly this size still joins, since the comparisons ask for more than it.
constexpr double kSatirPayi = 100;

// The export name as a file name: no folder parts, never empty.
QString guvenliDosyaAdi(const QString& ad)
{
    QString s = ad.trimmed();
    // Separators are replaced before the leading dots go, so "../Liste" becomes "..-Liste" and
    // then "-Liste". Control characters are replaced as well.
    for (QChar& c : s)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32)
            c = QLatin1Char('-');
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    // A name that was blank or only dots has nothing left here and gets the fixed name.
    return s.isEmpty() ? QStringLiteral("Rapor") : s;
}

// The first extension of a Qt filter ("Word (*.doc)" -> ".doc"); empty for "*" or none.
QString ilkUzanti(const QString& qtFiltre)
{
    const qsizetype ac = qtFiltre.indexOf(QLatin1Char('('));
    const qsizetype kapa = qtFiltre.indexOf(QLatin1Char(')'), ac + 1);
    if (ac < 0 || kapa < 0)
        return QString();
    // Only the first pattern counts: "Excel (*.xls *.xlsx)" gives "*.xls". value(0) yields an
    // empty string for empty brackets, which the next test turns away.
    const QString desen = qtFiltre.mid(ac + 1, kapa - ac - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!desen.startsWith(QStringLiteral("*.")))
        return QString();
    // Dropping the star turns "*.doc" into ".doc". "*.*" leaves ".*" and "*." leaves a lone dot;
    // neither is an extension to append, so both give an empty result.
    const QString uzanti = desen.mid(1);
    if (uzanti.size() < 2 || uzanti.contains(QLatin1Char('*')) || uzanti.contains(QLatin1Char('?')))
        return QString();
    return uzanti;
}

// The text of an item without its formatting, shared by the spreadsheet and the word-processor
// export so both show the same words. A check box is never blank here, because its mark is put
// before even an empty caption.
QString duzMetin(const report::PageItem& item)
{
    if (item.kind == report::ItemKind::RichText)
        return QTextDocumentFragment::fromHtml(item.text).toPlainText();
    if (item.kind == report::ItemKind::CheckBox)
        return (item.checked ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + item.text;
    return item.text;
}

office::RtfAlignment belgeHizasi(report::HAlign h)
{
    switch (h) {
    case report::HAlign::Center:
        return office::RtfAlignment::Center;
    case report::HAlign::Right:
        return office::RtfAlignment::Right;
    case report::HAlign::Justify:
        return office::RtfAlignment::Justify;
    case report::HAlign::Left:
        break;
    }
    return office::RtfAlignment::Left;
}

// The runs of rich text: each stretch of one weight and slant, paragraphs as line breaks.
QList<office::RtfRun> zenginMetinParcalari(const report::PageItem& item)
{
    QList<office::RtfRun> parcalar;
    auto doc = report::richTextDocument(item.text, item.font, item.rect.width());
    for (QTextBlock blok = doc->begin(); blok.isValid(); blok = blok.next()) {
        // The break goes before each paragraph except the first, so the text box does not end in
        // an extra empty line.
        if (blok != doc->begin())
            parcalar.append(office::RtfRun{QStringLiteral("\n")});
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment parca = it.fragment();
            if (!parca.isValid())
                continue;
            const QTextCharFormat bicim = parca.charFormat();
            // Qt keeps a line break inside a paragraph as the line separator character, which
            // becomes an ordinary line feed here. Weights from DemiBold upwards count as bold, as
            // the run has only a yes or no for it.
            parcalar.append(office::RtfRun{parca.text().replace(QChar::LineSeparator, QLatin1Char('\n')),
                                           bicim.fontWeight() >= QFont::DemiBold, bicim.fontItalic(),
                                           bicim.fontUnderline()});
        }
    }
    return parcalar;
}

// A text item as a text box at its place; text set lower in its box starts lower.
office::RtfPlacedText belgeMetni(const report::PageItem& item)
{
    office::RtfPlacedText t;
    QRectF kutu = item.rect.normalized();
    if (item.kind == report::ItemKind::RichText) {
        t.runs = zenginMetinParcalari(item);
    } else {
        const QString metin = duzMetin(item);
        t.runs = {office::RtfRun{metin, item.font.bold, item.font.italic, item.font.underline}};
        if (item.vAlign != report::VAlign::Top) {
            // The height is capped at the box, so the free space is never negative and text taller
            // than its box starts at the top edge.
            const double yukseklik = std::min(kutu.height(), report::textHeight(metin, item.font, kutu.width(), item.wordWrap));
            const double bosluk = kutu.height() - yukseklik;
            // Only the top edge moves; the bottom stays. With a box 600 high and text 240 high,
            // 360 is free: middle alignment lowers the top by 180, bottom alignment by 360.
            kutu.setTop(kutu.top() + (item.vAlign == report::VAlign::Middle ? bosluk / 2 : bosluk));
        }
    }
    t.rectTwips = kutu.toRect();
    t.fontFamily = item.font.family;
    t.pointSize = item.font.size;
    t.alignment = belgeHizasi(item.hAlign);
    t.color = item.foreColor;
    return t;
}

office::RtfShape cizgi(QPointF a, QPointF b, int kalinlik, const QColor& renk)
{
    office::RtfShape c;
    c.kind = office::RtfShape::Kind::Line;
    c.fromTwips = a.toPoint();
    c.toTwips = b.toPoint();
    // A width of 0 is raised to 1, so a line item is always drawn. Callers for whom 0 means "no
    // line" must test for it first, as kenarlikEkle does.
    c.lineWidthTwips = std::max(1, kalinlik);
    c.lineColor = renk;
    return c;
}

// Unlike cizgi, this keeps a width of 0: a background is a rectangle with width 0 and a
// transparent line colour, an outline is one with a transparent fill.
office::RtfShape dikdortgen(const QRectF& r, int kalinlik, const QColor& cizgiRengi, const QColor& dolgu)
{
    office::RtfShape c;
    c.kind = office::RtfShape::Kind::Rectangle;
    c.fromTwips = r.topLeft().toPoint();
    // The corner is taken from the QRectF, where bottomRight is the true corner; a QRect's
    // bottomRight lies one unit short of it.
    c.toTwips = r.bottomRight().toPoint();
    c.lineWidthTwips = kalinlik;
    c.lineColor = cizgiRengi;
    c.fillColor = dolgu;
    return c;
}

// A control's border lines: one rectangle when the four sides match, else a rule per side.
void kenarlikEkle(QList<office::RtfShape>& sekiller, const QRectF& r, const report::Border& b)
{
    if (!b.any())
        return;
    // Four equal sides share one width and one colour, so a single outline rectangle can stand for
    // them.
    if (b.left == b.top && b.top == b.right && b.right == b.bottom) {
        sekiller.append(dikdortgen(r, b.left, b.color, Qt::transparent));
        return;
    }
    // Adds one side. The width test is needed because cizgi would otherwise draw a side of width 0
    // as a thin line.
    const auto kenar = [&](int kalinlik, QPointF a, QPointF c) {
        if (kalinlik > 0)
            sekiller.append(cizgi(a, c, kalinlik, b.color));
    };
    kenar(b.top, r.topLeft(), r.topRight());
    kenar(b.bottom, r.bottomLeft(), r.bottomRight());
    kenar(b.left, r.topLeft(), r.bottomLeft());
    kenar(b.right, r.topRight(), r.bottomRight());
}

// A bar code, or a picture cut at its box, as the page shows it.
QImage ogeResmi(const report::PageItem& item)
{
    const QRectF kutu = item.rect.normalized();
    // Pixels per twip: 300 / 1440 is about 0.208, so a box of 2880 by 1440 twips becomes an image
    // of 600 by 300 pixels.
    const double olcek = kResimCozunurlugu / report::kTwipsPerInch;
    // At least one pixel each way, because a QImage with a zero side is null and cannot be painted
    // on.
    QImage resim(std::max(1, qRound(kutu.width() * olcek)), std::max(1, qRound(kutu.height() * olcek)),
                 QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::white);
    QPainter boya(&resim);
    // Painter transforms apply to coordinates in reverse order of the calls: the box corner is
    // first moved to the origin in twips, then the result is scaled to pixels. Swapping the two
    // calls would shift by pixels instead.
    boya.scale(olcek, olcek);
    boya.translate(-kutu.topLeft());
    report::Page tek;
    // The item is copied onto a page of its own so that the page painter draws it. Border and
    // background are cleared on the copy because belgeSayfasi adds them as separate shapes; left
    // in, they would appear twice.
    tek.items = {item};
    tek.items.front().border = report::Border{};
    tek.items.front().backColor = Qt::transparent;
    report::paintPage(tek, boya);
    // Painting must end before the image is handed back, as a QImage should not be passed on while
    // a painter is active on it.
    boya.end();
    return resim;
}

// A picture's place on the page as the preview draws it.
QRectF resimYeri(const report::PageItem& item)
{
    const QRectF kutu = item.rect.normalized();
    // Only Zoom leaves part of the box free; other sizings take the whole box. The null test keeps
    // an empty size out of the scaling below.
    if (item.imageSizing != report::ImageSizing::Zoom || item.image.isNull())
        return kutu;
    QSizeF boyut = QSizeF(item.image.size());
    // The picture grows or shrinks until one side fits, then is centred: 200 by 100 pixels in a
    // box of 1000 by 1000 twips gives 1000 by 500, placed 250 below the top.
    boyut.scale(kutu.size(), Qt::KeepAspectRatio);
    return QRectF(kutu.left() + (kutu.width() - boyut.width()) / 2, kutu.top() + (kutu.height() - boyut.height()) / 2,
                  boyut.width(), boyut.height());
}

office::RtfPage belgeSayfasi(const report::Page& sayfa)
{
    office::RtfPage p;
    // The paper size is given upright whatever the orientation, and landscape travels as a
    // separate flag, so width and height are not swapped here.
    const QSizeF dikey = report::portraitSizeTwips(sayfa.paper);
    p.setup.paperWidthTwips = qRound(dikey.width());
    p.setup.paperHeightTwips = qRound(dikey.height());
    p.setup.landscape = sayfa.paper.orientation == report::Orientation::Landscape;
    p.setup.marginLeftTwips = sayfa.margins.left;
    p.setup.marginRightTwips = sayfa.margins.right;
    p.setup.marginTopTwips = sayfa.margins.top;
    p.setup.marginBottomTwips = sayfa.margins.bottom;

    QList<office::RtfShape> zeminler;  // filled backgrounds lie behind everything else
    QList<office::RtfShape> cizgiler;
    for (const report::PageItem& item : sayfa.items) {
        const QRectF kutu = item.rect.normalized();
        // A line is left out because its rectangle only holds its two end points, not an area to
        // fill.
        if (item.backColor.alpha() > 0 && item.kind != report::ItemKind::Line)
            zeminler.append(dikdortgen(kutu, 0, Qt::transparent, item.backColor));
        switch (item.kind) {
        case report::ItemKind::Text:
            if (!item.text.trimmed().isEmpty())
                p.texts.append(belgeMetni(item));
            break;
        case report::ItemKind::RichText:
        case report::ItemKind::CheckBox:  // as "[X] caption", the way the spreadsheet has it
            // The plain text is tested rather than item.text, since rich text can consist of tags
            // alone and still show nothing.
            if (!duzMetin(item).trimmed().isEmpty())
                p.texts.append(belgeMetni(item));
            break;
        case report::ItemKind::Line:
            // The raw rectangle is used, not kutu: a line rising from (0, 100) to (200, 0) has a
            // negative height, and normalizing it would turn it into a falling one.
            cizgiler.append(cizgi(item.rect.topLeft(), item.rect.bottomRight(), item.lineWidth, item.foreColor));
            break;
        case report::ItemKind::Box:
            // A box that has border lines gets its outline from kenarlikEkle below, so its own
            // outline is drawn only when there are none.
            if (item.lineWidth > 0 && !item.border.any())
                cizgiler.append(dikdortgen(kutu, item.lineWidth, item.foreColor, Qt::transparent));
            break;
        case report::ItemKind::Image:
            // This leaves the switch, not the loop: an item without a picture still gets its
            // border.
            if (item.image.isNull())
                break;
            // A clipped picture shows only the part inside its box, so it is painted anew at that
            // size instead of being embedded whole.
            if (item.imageSizing == report::ImageSizing::Clip) {
                p.addPicture(kutu.toRect(), ogeResmi(item));
            } else {
                // A JPEG or PNG file goes in as it is; any other picture is decoded for it.
                const QByteArray dosya =
                    item.imageData.isEmpty() ? item.image.embeddableData() : item.imageData;
                p.addPicture(resimYeri(item).toRect(), item.image.toImage(), dosya);
            }
            break;
        case report::ItemKind::Barcode:
            p.addPicture(kutu.toRect(), ogeResmi(item));
            break;
        }
        kenarlikEkle(cizgiler, kutu, item.border);
    }
    // Backgrounds come first in the list so that rules and outlines lie over them, whatever the
    // order of the items on the page.
    p.shapes = zeminler + cizgiler;
    return p;
}

// The value of a text as the spreadsheet should hold it: a number written the Turkish way
// ("1.234,50", "-3,5"; "31" and "1.234" when the layout gives a number), or a date
// "dd.MM.yyyy", each with the format that shows it as the page shows it. Every other text,
// a TC or a school number among them, stays text.
struct HucreDegeri {
    // Text is the default, so a value returned untouched means "keep as text"; sayi and bicim
    // count only for the other two kinds.
    enum class Tur { Metin, Sayi, Tarih } tur = Tur::Metin;
    double sayi = 0;  // a date as the spreadsheet's day number
    QString bicim;
};

// Digits grouped in threes by "." (or not grouped at all), then "," and the decimals.
bool turkceSayiMi(QStringView t, bool* gruplu, int* ondalik)
{
    if (t.startsWith(u'-'))
        t = t.mid(1);
    const qsizetype virgul = t.indexOf(u',');
    const QStringView tam = virgul < 0 ? t : t.left(virgul);
    const QStringView kesir = virgul < 0 ? QStringView() : t.mid(virgul + 1);
    // Both sides of a comma must have digits: ",5" and "5," are not numbers.
    if (tam.isEmpty() || (virgul >= 0 && kesir.isEmpty()))
        return false;
    for (const QChar c : kesir)
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
    const QList<QStringView> gruplar = tam.split(u'.');
    for (qsizetype i = 0; i < gruplar.size(); ++i) {
        const QStringView g = gruplar.at(i);
        // With several groups the first has one to three digits and each later one exactly three.
        // "1.234.567" passes; "1234.567" and "12.34" do not. A date such as "01.02.2024" fails on
        // its second group and so stays free for the date test. A single group may have any
        // length.
        if (g.isEmpty() || (i > 0 && g.size() != 3) || (i == 0 && gruplar.size() > 1 && g.size() > 3))
            return false;
        // isDigit also accepts the digits of other scripts, so the range test limits it to 0 to 9.
        // It also rejects a second minus sign.
        for (const QChar c : g)
            if (!c.isDigit() || c.unicode() > 0x7F)
                return false;
    }
    *gruplu = gruplar.size() > 1;
    *ondalik = static_cast<int>(kesir.size());
    // The two results are written only on this path; after a false return the caller's values are
    // unchanged.
    return true;
}

HucreDegeri hucreDegeri(const QString& metin, bool sayiAlani)
{
    HucreDegeri d;
    bool gruplu = false;
    int ondalik = 0;
    // An amount shows its decimals; a whole number is a number only where the layout gives one.
    if (turkceSayiMi(metin, &gruplu, &ondalik) && (ondalik > 0 || sayiAlani)) {
        QString duz = metin;
        duz.remove(u'.');
        duz.replace(u',', u'.');
        bool tamam = false;
        d.sayi = duz.toDouble(&tamam);
        // A string of digits too long for a double fails here and remains text.
        if (tamam && std::isfinite(d.sayi)) {
            d.tur = HucreDegeri::Tur::Sayi;
            // The format repeats the page's look: "1.234,50" gives "#,##0.00" and "-3,5" gives
            // "0.0". Format codes use the comma for grouping and the point for decimals, the
            // reverse of the Turkish text.
            d.bicim = QString(gruplu ? QStringLiteral("#,##0") : QStringLiteral("0"))
                + (ondalik > 0 ? u'.' + QString(ondalik, u'0') : QString());
        }
        return d;
    }
    if (const std::optional<double> gun =
            office::sheetDayNumber(QDate::fromString(metin, QStringLiteral("dd.MM.yyyy")))) {
        d.tur = HucreDegeri::Tur::Tarih;
        d.sayi = *gun;
        d.bicim = office::sheetDateFormat();
    }
    return d;
}

// The file of the export, each page told to `ilerleme`; a stop writes nothing.
report::WriteOutcome dosyayaYaz(AktarimTuru tur, const report::Document& sayfalar,
                                const QString& yol, const report::PageProgress& ilerleme,
                                QString* hata)
{
    // The PDF writer takes the progress function itself and reports a stop in its own outcome; the
    // other two kinds build the whole content in memory before anything is saved.
    if (tur == AktarimTuru::Pdf)
        return report::writePdf(sayfalar, yol, ilerleme, hata);
    bool durdu = false;
    // Remembers a stop, because the builders answer one with an empty result that cannot be told
    // from content by its type. ilerleme must hold a function, as it is called here without a
    // test.
    const report::PageProgress sayfaSayfa = [&](int yapilan, int toplam) {
        durdu = !ilerleme(yapilan, toplam);
        return !durdu;
    };
    bool yazildi = false;
    if (tur == AktarimTuru::Word) {
        const office::RtfDocument belge = RaporSayfalariBelgesi(sayfalar, sayfaSayfa);
        // durdu is set while the document is being built, so it is tested afterwards; when it is
        // true, save is not called.
        yazildi = !durdu && belge.save(yol, hata);
    } else {
        const office::Workbook tablo = RaporSayfalariTablosu(sayfalar, sayfaSayfa);
        yazildi = !durdu && office::writeXls(tablo, yol, hata);
    }
    // Tested before yazildi, which is false after a stop too and would make it look like a failed
    // write.
    if (durdu)
        return report::WriteOutcome::Stopped;
    return yazildi ? report::WriteOutcome::Written : report::WriteOutcome::Failed;
}

}  // namespace

QString AR_DosyaAdiYap(const QString& metin)
{
    // The two strings are read in parallel: the character at one position of kaynak becomes the
    // one at the same position of hedef. Keep them equally long when adding a letter.
    static const QString kaynak = QStringLiteral("_ıçöğüş");
    static const QString hedef = QStringLiteral(" icogus");
    QString s = metin;
    for (QChar& c : s) {
        const qsizetype i = kaynak.indexOf(c);
        if (i >= 0)
            c = hedef.at(i);
    }
    return s;
}

QString OzelKlasorYolu(QStandardPaths::StandardLocation klasor)
{
    const QString yol = QStandardPaths::writableLocation(klasor);
    // Qt may name a location whose folder does not exist; that counts as none, so the caller can
    // fall back to another folder.
    if (yol.isEmpty() || !QFileInfo(yol).isDir())
        return QString();
    return yol;
}

QString QtDosyaFiltresi(const QString& filtre)
{
    if (!filtre.contains(QLatin1Char('|')))
        return filtre;
    const QStringList parcalar = filtre.split(QLatin1Char('|'));
    QStringList qt;
    // Descriptions and patterns alternate, so the step is two. A last description without a
    // pattern is accepted, and the empty piece after a closing "|" is skipped.
    for (qsizetype i = 0; i < parcalar.size(); i += 2) {
        const QString aciklama = parcalar.at(i).trimmed();
        const QString desen = i + 1 < parcalar.size() ? parcalar.at(i + 1).trimmed() : QString();
        if (aciklama.isEmpty() && desen.isEmpty())
            continue;
        const QString desenler = QString(desen).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the brackets; add them when the description lacks them.
        if (desen.isEmpty() || aciklama.contains(QLatin1Char('(')))
            qt.append(aciklama);
        else
            qt.append(QStringLiteral("%1 (%2)").arg(aciklama.isEmpty() ? desenler : aciklama, desenler));
    }
    return qt.join(QStringLiteral(";;"));
}

bool AR_KayitYeriSor(const QString& onerilenYol, const QString& filtre, QString& secilenYol)
{
    const QString qtFiltre = QtDosyaFiltresi(filtre);
    QString yol = ui::dialogs().saveFile(QStringLiteral("Rapor Kayıt"), onerilenYol, qtFiltre);
    // On a cancelled dialog secilenYol keeps what the caller had in it.
    if (yol.trimmed().isEmpty())
        return false;
    const QString uzanti = ilkUzanti(qtFiltre.section(QStringLiteral(";;"), 0, 0));
    // The extension comes from the first filter of the list, whichever one the user picked. A name
    // with a suffix of its own is left alone.
    if (!uzanti.isEmpty() && QFileInfo(yol).suffix().isEmpty())
        yol += uzanti;
    secilenYol = yol;
    return true;
}

bool AR_DisariAktar(const QString& aracBasligi, const report::Document& sayfalar, const QString& dosyaAdi)
{
    const auto& t = aktarimlar();
    // An unknown caption ends the call without a message, before any dialog is shown.
    const auto tanim = std::find_if(t.begin(), t.end(), [&](const AktarimTanimi& a) { return a.arac == aracBasligi; });
    if (tanim == t.end())
        return false;

    if (sayfalar.isEmpty()) {
        ui::messageBox(QStringLiteral("Raporda aktarılacak sayfa yok."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Rapor Kayıt"));
        return false;
    }

    QString klasor = OzelKlasorYolu(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty())
        klasor = oturum().gProgramYolu;
    // QDir::filePath returns an absolute name unchanged, so the name is cleaned of separators
    // first to keep the proposal inside klasor.
    const QString oneri = QDir(klasor).filePath(guvenliDosyaAdi(dosyaAdi) + tanim->uzanti);
    QString yol;
    if (!AR_KayitYeriSor(oneri, tanim->filtre, yol))
        return false;

    QString hata;
    report::WriteOutcome sonuc = report::WriteOutcome::Failed;
    {
        // A long export shows its pages and may be stopped; a stopped one leaves no file (an
        // older one of the name stays as it was).
        UzunIslem islem(QStringLiteral("Rapor dosyaya yazılıyor..."), sayfalar.pageCount());
        // The lambda holds islem by reference, which is sound because it is used only during this
        // call. The enclosing block ends islem before a message box appears or the file is opened.
        sonuc = dosyayaYaz(
            tanim->tur, sayfalar, yol, [&islem](int yapilan, int) { return islem.adim(yapilan); },
            &hata);
    }
    if (sonuc == report::WriteOutcome::Stopped)
        return false;
    if (sonuc != report::WriteOutcome::Written) {
        ui::messageBox(QStringLiteral("Rapor %1 dosyasına yazılamadı; dosya değiştirilmedi.\n%2").arg(yol, hata),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Rapor Kayıt"));
        return false;
    }
    // A file no program takes stays saved where the user chose, without a word: the error
    // box would offer to end the program.
    DosyaAc(yol);
    // True tells that the file was written, whether or not a program opened it.
    return true;
}

bool RaporExcelDosyasiYaz(const report::Document& sayfalar, const QString& yol, QString* hata)
{
    if (sayfalar.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Raporda aktarılacak sayfa yok.");
        return false;
    }
    // No progress function is passed, so the table is always built to the end.
    return office::writeXls(RaporSayfalariTablosu(sayfalar), yol, hata);
}

office::Workbook RaporSayfalariTablosu(const report::Document& sayfalar,
                                       const report::PageProgress& ilerleme)
{
    struct Metin {
        QRectF rect;
        QString text;
        bool bold = false;
        bool sayiAlani = false;
    };
    // The texts of all pages are collected before any cell is written, because the columns are
    // shared by the whole report and their starts are known only after the last page.
    std::vector<std::vector<Metin>> sayfaMetinleri;
    std::vector<double> solKenarlar;
    for (int s = 0; s < sayfalar.pageCount(); ++s) {
        // Called with the number of pages already read: a report of three pages reports 1 and 2. A
        // stop gives a workbook without sheets.
        if (ilerleme && s > 0 && !ilerleme(s, sayfalar.pageCount()))
            return {};
        const report::Page& sayfa = sayfalar.page(s);
        std::vector<Metin>& metinler = sayfaMetinleri.emplace_back();
        for (const report::PageItem& item : sayfa.items) {
            if (item.kind != report::ItemKind::Text && item.kind != report::ItemKind::RichText
                && item.kind != report::ItemKind::CheckBox)
                continue;
            const QString text = duzMetin(item).trimmed();
            if (text.isEmpty())
                continue;
            metinler.push_back(Metin{item.rect.normalized(), text, item.font.bold, item.numberValue});
            solKenarlar.push_back(item.rect.normalized().left());
        }
    }

    // Columns: left edges of the whole report, grouped where they lie close together.
    std::sort(solKenarlar.begin(), solKenarlar.end());
    std::vector<double> kolonBaslari;
    for (const double x : solKenarlar)
        if (kolonBaslari.empty() || x - kolonBaslari.back() > kKolonPayi)
            kolonBaslari.push_back(x);
    auto kolonu = [&](double x) {
        // Finds the first start beyond x and steps back one: with starts 100 and 200, an edge at
        // 150 belongs to column 0.
        const auto it = std::upper_bound(kolonBaslari.begin(), kolonBaslari.end(), x);
        return int(std::max<std::ptrdiff_t>(0, (it - kolonBaslari.begin()) - 1));
    };

    office::Sheet sheet(QStringLiteral("Sayfa1"));
    // Row numbers run on across pages; starting at -1 makes the first row 0.
    int satir = -1;
    for (std::vector<Metin>& metinler : sayfaMetinleri) {
        // Sorted before any pointers to the texts are taken, as sorting moves them. The stable
        // sort keeps the page's item order for equal tops.
        std::stable_sort(metinler.begin(), metinler.end(), [](const Metin& a, const Metin& b) {
            return a.rect.top() < b.rect.top();
        });
        double satirUstu = 0;
        std::map<int, std::vector<const Metin*>> hucreler;
        auto satiriYaz = [&] {
            for (auto& [kolon, parcalar] : hucreler) {
                // Texts that fall into one cell are joined by blanks from left to right, and one
                // bold text makes the whole cell bold.
                std::stable_sort(parcalar.begin(), parcalar.end(),
                                 [](const Metin* a, const Metin* b) { return a->rect.left() < b->rect.left(); });
                QStringList yazilar;
                bool kalin = false;
                for (const Metin* m : parcalar) {
                    yazilar.append(m->text);
                    kalin = kalin || m->bold;
                }
                office::CellStyle stil;
                stil.bold = kalin;
                // A cell of one text that is a number or a date holds it as one.
                const HucreDegeri d = parcalar.size() == 1 ? hucreDegeri(yazilar.front(), parcalar.front()->sayiAlani)
                                                           : HucreDegeri{};
                if (d.tur == HucreDegeri::Tur::Metin) {
                    sheet.setText(satir, kolon, yazilar.join(QLatin1Char(' ')));
                } else {
                    sheet.setNumber(satir, kolon, d.sayi);
                    stil.numberFormat = d.bicim;
                }
                if (!stil.isDefault())
                    sheet.setStyle(satir, kolon, stil);
            }
            hucreler.clear();
        };
        for (const Metin& m : metinler) {
            // The distance counts from the row's first text: with tops 1000, 1080 and 1120, the
            // second joins the row and the third opens a new one. On a new page hucreler is empty,
            // so a row always starts there.
            if (hucreler.empty() || m.rect.top() - satirUstu > kSatirPayi) {
                // The finished row must be written before satir advances, since satiriYaz writes
                // into the current row number.
                if (!hucreler.empty())
                    satiriYaz();
                ++satir;
                satirUstu = m.rect.top();
            }
            hucreler[kolonu(m.rect.left())].push_back(&m);
        }
        // Writes the page's last row, which no later text would trigger, and leaves hucreler empty
        // before the pointers into this page's texts are dropped.
        if (!hucreler.empty())
            satiriYaz();
    }
    office::Workbook book;
    book.sheets.append(sheet);
    return book;
}

office::RtfDocument RaporSayfalariBelgesi(const report::Document& sayfalar,
                                          const report::PageProgress& ilerleme)
{
    office::RtfDocument belge;
    for (int s = 0; s < sayfalar.pageCount(); ++s) {
        // A stop returns an empty document, so the caller must note the stop itself, as dosyayaYaz
        // does.
        if (ilerleme && s > 0 && !ilerleme(s, sayfalar.pageCount()))
            return {};
        const office::RtfPage p = belgeSayfasi(sayfalar.page(s));
        // The document's own page setup comes from the first page; the setup of each page travels
        // with it in addPage.
        if (s == 0)
            belge.setPageSetup(p.setup);
        belge.addPage(p);
    }
    return belge;
}

}  // namespace nuvri
