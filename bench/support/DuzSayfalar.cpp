// The plain drawing of a document's pages.
#include "bench/support/DuzSayfalar.h"

#include "bench/support/PairedRatio.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PagePainter.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <optional>

namespace nuvri::bench {

namespace {

// The face last set on the painter: set again only when an item wants another.
struct YaziTipi {
    // Empty until the first text item, so that item sets its font whatever the painter started
    // with.
    std::optional<report::FontSpec> son;
    void kur(QPainter& p, const report::FontSpec& f)
    {
        if (son && *son == f)
            return;
        p.setFont(report::toQFont(f));
        son = f;
    }
};

// Draws one item with the painter state left by the item before it, so each branch that needs a
// pen or brush sets its own. The font is the exception: it goes through `yazi`, and nothing else
// here may leave another font on the painter, or a later text in the remembered face would be
// drawn in the wrong one.
void ogeCiz(QPainter& p, YaziTipi& yazi, const report::PageItem& o)
{
    using report::ItemKind;
    const QRectF r = o.rect;
    // At least 1, because Qt takes a pen of width 0 as a cosmetic line that ignores the scale.
    const QPen cizgi(o.border.any() ? o.border.color : o.foreColor, std::max(1, o.lineWidth));
    switch (o.kind) {
    case ItemKind::Line:
        p.setPen(QPen(o.foreColor, std::max(1, o.lineWidth)));
        p.drawLine(r.topLeft(), r.bottomRight());
        return;
    case ItemKind::Box:
        // Without a border the pen is switched off, so drawRect only fills; a fully transparent
        // back colour likewise leaves the box hollow.
        p.setPen(o.border.any() ? cizgi : QPen(Qt::NoPen));
        p.setBrush(o.backColor.alpha() ? QBrush(o.backColor) : QBrush(Qt::NoBrush));
        p.drawRect(r);
        return;
    case ItemKind::Image:
        // The plain way: the picture decoded whole and drawn into its box.
        if (!o.image.isNull())
            p.drawImage(r, o.image.toImage());
        return;
    // The modules are widths that alternate bar and gap, beginning with a bar, and are stretched
    // to fill the box. Modules 2, 1, 1 in a box 400 wide give a unit of 100: a bar from 0 to 200,
    // a gap to 300, a bar to 400.
    case ItemKind::Barcode: {
        int toplam = 0;
        for (const int m : o.barcodeModules)
            toplam += m;
        // No modules, or only zero widths, would make the unit a division by zero.
        if (toplam == 0)
            return;
        const double birim = r.width() / toplam;
        double x = r.left();
        bool cubuk = true;
        for (const int m : o.barcodeModules) {
            if (cubuk)
                p.fillRect(QRectF(x, r.top(), m * birim, r.height()), Qt::black);
            x += m * birim;
            cubuk = !cubuk;
        }
        return;
    }
    case ItemKind::RichText: {
        QTextDocument metin;
        metin.setHtml(o.text);
        metin.setTextWidth(r.width());
        // The save and restore keep the shift, and any font the document sets, from the next
        // items; the face remembered in `yazi` stays true.
        p.save();
        p.translate(r.topLeft());
        metin.drawContents(&p, QRectF(QPointF(0, 0), r.size()));
        p.restore();
        return;
    }
    case ItemKind::CheckBox:
    case ItemKind::Text:
        // Fill, frame, then text: a later step paints over an earlier one.
        if (o.backColor.alpha())
            p.fillRect(r, o.backColor);
        if (o.border.any()) {
            p.setPen(cizgi);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
        if (!o.text.isEmpty()) {
            yazi.kur(p, o.font);
            p.setPen(o.foreColor);
            p.drawText(o.textRect(), report::textFlags(o.hAlign, o.vAlign, o.wordWrap), o.text);
        }
        return;
    }
}

} // namespace

double DuzSayfalariYaz(const report::Document& belge, const QString& yol)
{
    return secondsOf([&] {
        QPdfWriter yazici(yol);
        // One device unit becomes one twip, so the items' boxes are passed to the painter without
        // scaling.
        yazici.setResolution(report::kTwipsPerInch);
        QPainter ressam;
        YaziTipi yazi;
        for (int s = 0; s < belge.pageCount(); ++s) {
            const report::Page& sayfa = belge.page(s);
            if (s == 0) {
                // The paper must be set before begin for the first page and before newPage for the
                // others, as Qt applies a layout to the page started after it.
                yazici.setPageLayout(report::toQPageLayout(sayfa.paper));
                ressam.begin(&yazici);
            } else {
                yazici.setPageLayout(report::toQPageLayout(sayfa.paper));
                yazici.newPage();
            }
            for (const report::PageItem& o : sayfa.items)
                ogeCiz(ressam, yazi, o);
        }
        // A document without pages has not begun the painter. Ending it inside the timed work
        // counts the finishing of the PDF too.
        if (ressam.isActive())
            ressam.end();
    });
}

IkiSure SogukBaskiyiOlc(const std::function<report::Document()>& baski, const QString& pdf,
                        const QString& duz, int& sayfa)
{
    report::clearTextCaches();
    report::clearLayoutCache();
    // Declared outside the timed work so that the floor below draws the very pages the subject
    // made.
    report::Document belge;
    bool yazildi = false;
    IkiSure s;
    s.konu = secondsOf([&] {
        belge = baski();
        yazildi = report::writePdf(belge, pdf);
    });
    sayfa = yazildi ? belge.pageCount() : -1;
    s.taban = DuzSayfalariYaz(belge, duz);
    return s;
}

IkiSure SogukGonderimiOlc(const std::function<int()>& gonder, const std::function<double()>& taban,
                          std::optional<int>& ilk, bool& farkli)
{
    // Run before the caches are emptied and outside the clock, so the timed run still starts cold.
    if (!ilk)
        ilk = gonder();
    report::clearTextCaches();
    report::clearLayoutCache();
    IkiSure s;
    s.konu = secondsOf([&] { farkli = farkli || gonder() != *ilk; });
    s.taban = taban();
    return s;
}

int PdfSayfaSayisi(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    // The search is over the raw bytes, so the page tree must stand uncompressed with this
    // spacing. The first "/Count " after the first such node is taken.
    const qsizetype agac = pdf.indexOf("/Type /Pages");
    const qsizetype sayi = agac < 0 ? -1 : pdf.indexOf("/Count ", agac);
    if (sayi < 0)
        return -1;
    // "/Count " is seven characters long, so "/Count 12" is read from its "1" up to the first byte
    // that is no digit, giving 12. With no digit the conversion fails and the answer is -1.
    qsizetype son = sayi + 7;
    while (son < pdf.size() && pdf[son] >= '0' && pdf[son] <= '9')
        ++son;
    bool tamam = false;
    const int n = pdf.mid(sayi + 7, son - sayi - 7).toInt(&tamam);
    return tamam ? n : -1;
}

std::size_t OgeSayisi(const report::Document& belge)
{
    std::size_t n = 0;
    for (int i = 0; i < belge.pageCount(); ++i)
        n += belge.page(i).items.size();
    return n;
}

} // namespace nuvri::bench
