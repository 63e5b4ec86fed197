// The controls the payroll windows share.
#include "payroll/contribution/KatkiPencereParcalari.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiRaporlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

// Builds the widgets the payroll windows have in common and moves rows of text into and out of
// their grids. A grid is created here with its headings and no data rows, then filled by
// KatkiSatirlariniYaz and read back by KatkiSatirMetinleri; row 0 holds the headings, and rows and
// columns count from 1 while the text lists count from 0. The rest serves long runs and output:
// progress callbacks that keep the window painting, the read error message, the report preview and
// the spreadsheet export. New widgets get a Qt parent, which deletes them.
grid::SpreadGrid* KatkiIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(ad);
    g->setMaxCols(static_cast<int>(basliklar.size()));
    g->setMaxRows(0);
    for (int k = 1; k <= basliklar.size(); ++k) {
        g->setText(0, k, basliklar.at(k - 1));
        g->setColumnType(k, grid::CellType::Static);
    }
    SpreadRenkleri(*g);
    return g;
}

// On screen a long heading takes two lines and its column is made wide enough for the longer
// of them, so that every heading can be read without widening the window.
void KatkiBasliklariniSigdir(grid::SpreadGrid* g, const QList<double>& genislikler)
{
    // Meant to run once per grid: a heading already broken that still holds a blank, such as "SGK
    // Sicil" above "Numarası", would be broken again by a second run.
    for (int k = 1; k <= g->maxCols(); ++k) {
        QString baslik = g->text(0, k);
        if (baslik.size() > 12 && baslik.contains(u' ')) {
            // Finds the blank nearest the middle; on a tie the left one stays, as only a smaller
            // distance replaces it. "SGK Sicil Numarası" has 18 characters and blanks at 3 and 9,
            // so it breaks at 9. The contains() test above ensures that a blank is found before
            // the index is used.
            int bosluk = -1;
            for (int i = 0; i < baslik.size(); ++i)
                if (baslik.at(i) == u' ' &&
                    (bosluk < 0 || qAbs(i - baslik.size() / 2) < qAbs(bosluk - baslik.size() / 2)))
                    bosluk = i;
            baslik[bosluk] = u'\n';
            g->setText(0, k, baslik);
        }
        // The longer line sets the least width: 9 characters for "SGK Sicil" give 9 * 1.2 + 1 =
        // 11.8. A column beyond the end of `genislikler` gets 0 from value() and so takes its
        // heading's width.
        qsizetype enUzun = 0;
        for (const QString& satir : baslik.split(u'\n'))
            enUzun = std::max(enUzun, satir.size());
        // Capitals are wider than the font's average character.
        g->setColWidth(k,
                       std::max(genislikler.value(k - 1), static_cast<double>(enUzun) * 1.2 + 1));
    }
}

QCheckBox* KatkiKutucugu(QWidget* ust, const QString& ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, ust);
    c->setObjectName(ad);
    return c;
}

QLineEdit* KatkiToplamKutusu(QWidget* ust, const QString& ad)
{
    QLineEdit* k = KutuOlustur(ust, ad);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight);
    // Wide enough for an amount in the millions in the current font, plus 16 pixels for the frame
    // and margins.
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,99")) + 16);
    return k;
}

// The picture buttons that tick and untick a whole column.
QPushButton* KatkiResimDugmesi(QWidget* ust, const QString& ad, bool isaretle)
{
    // The flag picks only the caption and the icon; ticking the column is left to the caller, who
    // connects the button.
    QPushButton* d = DugmeOlustur(
        ust, isaretle ? QStringLiteral("Tümünü Seç") : QStringLiteral("Seçimi Kaldır"), ad);
    d->setIcon(ust->style()->standardIcon(isaretle ? QStyle::SP_DialogApplyButton
                                                   : QStyle::SP_DialogCancelButton));
    return d;
}

QWidget* KatkiEtiketli(QWidget* ust, const QString& etiket, QWidget* kutu)
{
    auto* w = new QWidget(ust);
    auto* d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(new QLabel(etiket, w));
    // Adding the box to the layout makes `w` its parent, whatever parent it had before. The
    // stretch of 1 gives the box the spare width, while the label keeps its own.
    d->addWidget(kutu, 1);
    return w;
}

void KatkiSatiriEkle(grid::SpreadGrid* izgara, const QStringList& hucreler)
{
    // The row count grows before the cells are written, because the new row has to exist first.
    const int satir = izgara->maxRows() + 1;
    izgara->setMaxRows(satir);
    for (int k = 1; k <= hucreler.size(); ++k)
        izgara->setText(satir, k, hucreler.at(k - 1));
}

void KatkiSatirlariniYaz(grid::SpreadGrid* izgara, const QList<QStringList>& satirlar)
{
    // Dropping the old rows first makes this a replacement; an empty list leaves the grid without
    // data rows.
    izgara->setMaxRows(0);
    for (const QStringList& s : satirlar)
        KatkiSatiriEkle(izgara, s);
}

KatkiAyBasligi KatkiAyBasligiOlustur(QWidget* ust)
{
    KatkiAyBasligi b;
    b.ay = new QLabel(ust);
    b.ay->setObjectName(QStringLiteral("LBL_ISLEM_AYI"));
    // Starts from the label's own font, so the heading follows the application's font: 10 points
    // become 13. The font is returned in `b` as well, for other texts that should match it.
    b.kalin = b.ay->font();
    b.kalin.setBold(true);
    b.kalin.setPointSizeF(b.kalin.pointSizeF() * 1.3);
    b.ay->setFont(b.kalin);
    b.aySec = DugmeOlustur(ust, QStringLiteral("Dönem Seç"), QStringLiteral("CMD_AY_SEC"));
    b.kilit = new QLabel(QStringLiteral("DÖNEM KİLİTLİ"), ust);
    b.kilit->setObjectName(QStringLiteral("LBL_KILIT"));
    b.kilit->setFont(b.kalin);
    b.kilit->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // Hidden explicitly, so showing the window does not bring the label up; the caller shows it
    // for a locked month.
    b.kilit->setVisible(false);
    return b;
}

QString KatkiSecilenAyEtiketi()
{
    const DonemAyTablosu& t = donemAyTablosu();
    // The session's working month is used directly as the index into the year and month name
    // tables, so it must be set to a valid month before this is called.
    const int sira = oturum().gIslemAySirasi;
    return QString::number(t.gYilKodu[sira]) + u'/' + t.gAyAdi[sira];
}

KatkiMesajCercevesi KatkiMesajCercevesiOlustur(QWidget* ust, const QFont& kalin)
{
    KatkiMesajCercevesi m;
    m.cerceve = new QGroupBox(ust);
    m.cerceve->setObjectName(QStringLiteral("FRA_MESAJ"));
    // A plain child widget lets what lies beneath show through; with its own background the frame
    // covers the controls it is laid over.
    m.cerceve->setAutoFillBackground(true);
    m.etiket = new QLabel(QStringLiteral("KATKI PAYI HESAPLANIYOR"), m.cerceve);
    m.etiket->setObjectName(QStringLiteral("LBL_MESAJ"));
    m.etiket->setFont(kalin);
    m.etiket->setAlignment(Qt::AlignCenter);
    m.metin = KutuOlustur(m.cerceve, QStringLiteral("TXT_MESAJ"));
    m.metin->setReadOnly(true);
    auto* duzen = new QVBoxLayout(m.cerceve);
    // The equal stretches above and below keep the label and the text box in the middle of the
    // frame.
    duzen->addStretch(1);
    duzen->addWidget(m.etiket);
    duzen->addWidget(m.metin);
    duzen->addStretch(1);
    m.cerceve->setVisible(false);
    return m;
}

KatkiIlerlemesi KatkiPencereIlerlemesi(QLabel* etiket, QLineEdit* metin)
{
    // The callbacks hold the bare widget pointers, so the label and the text box must outlive the
    // run that uses them. processEvents repaints the window during the run but also delivers
    // clicks and keys, so the window's own handlers can run in the middle of a computation.
    KatkiIlerlemesi i;
    i.etiket = [etiket](const QString& s) {
        etiket->setText(s);
        QCoreApplication::processEvents();
    };
    i.metin = [metin](const QString& s) {
        metin->setText(s);
        QCoreApplication::processEvents();
    };
    i.soluk = [] { QCoreApplication::processEvents(); };
    return i;
}

void KatkiOkumaHatasiGoster(const QString& neOkunamadi, const QString& neden)
{
    // Ends the busy state before the box opens, as a failed read may leave it on while the user
    // has to answer.
    ui::dialogs().resetBusy();
    ui::messageBox(neOkunamadi + QStringLiteral("\n\n") + neden, ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Uyarı"));
}

void KatkiRaporunuGoster(QWidget* sahip, const QString& duzen, report::ReportHandler& isleyici,
                         const QString& disaAktarmaAdi)
{
    // Only layout errors are turned into a message here; other exceptions reach the caller. The
    // report lives on this function's stack, so the preview must be done with it when RaporuOnizle
    // returns.
    try {
        report::Report rapor(KatkiRaporDuzeni(duzen), &isleyici);
        RaporuOnizle(rapor, &isleyici, disaAktarmaAdi, sahip);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

bool KatkiExcelAktar(const grid::SpreadGrid& izgara, const QString& dosyaAdi)
{
    // Colour values keep red in the lowest byte and blue in the third: 255 * 65536 = 16711680.
    // White has all three bytes at 255.
    constexpr long kMavi = 16711680; // RGB(0, 0, 255)
    constexpr long kBeyaz = 16777215;
    return SpreadExcelAktar(izgara, dosyaAdi, true, kMavi, kBeyaz);
}

void KatkiSayiKolonlariniAyarla(grid::SpreadGrid* izgara, const SayiKolonlari& kolonlar)
{
    // Pairs each column list with its decimals, 2 for amounts and 0 for counts; the pointers avoid
    // copying the lists. KatkiIzgarasi makes every column Static, so this has to come after the
    // grid is created.
    for (const auto& [liste, ondalik] : {std::pair{&kolonlar.tutarlar, 2}, std::pair{&kolonlar.sayilar, 0}})
        for (const int k : *liste) {
            izgara->setDecimals(-1, k, ondalik);
            izgara->setColumnType(k, grid::CellType::Number);
        }
}

// The reverse of KatkiSatiriEkle: column k lands at index k - 1, with one entry per grid column
// even where the cell is empty. This is the cell order BankaListesiSatirlari expects of a
// workplace row.
QStringList KatkiSatirMetinleri(const grid::SpreadGrid& izgara, int satir)
{
    QStringList h;
    for (int k = 1; k <= izgara.maxCols(); ++k)
        h << izgara.text(satir, k);
    return h;
}

} // namespace nuvri
