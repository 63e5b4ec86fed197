// The record windows' save question, record list and key-change panel.
#include "core/lib/KayitPenceresi.h"

#include "core/lib/EskiAdDenetimi.h"
#include "core/lib/PencereAraclari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace nuvri {

// `degisiklik` is the caller's own change mark, edited in place. It is cleared only once `kaydet`
// has returned, so the saving code still sees it set.
bool DegisiklikSorusu(QString& degisiklik, const std::function<void()>& kaydet, QWidget* odak)
{
    if (degisiklik.isEmpty())
        return true;
    switch (KayitSorusu()) {
    case ui::Answer::Yes:
        kaydet();
        degisiklik.clear();
        return true;
    case ui::Answer::No:
        degisiklik.clear();
        return true;
    // Any answer other than Yes or No counts as staying on the record.
    default:
        odak->setFocus();
        return false;
    }
}

// Meant to run once per object: a second call would add another click connection, and one click
// would then ask and show twice.
void KayitListesiSecimi::bagla(grid::SpreadGrid& izgara, std::function<bool()> sor, std::function<void()> goster)
{
    m_tablo = izgara.table();
    m_sor = std::move(sor);
    m_goster = std::move(goster);
    connect(izgara.table(), &QTableWidget::cellClicked, this, [this] {
        if (m_sor())
            m_goster();
    });
    // Installed last, because the filter calls `m_sor` and `m_goster` without testing that they
    // are set.
    m_tablo->installEventFilter(this);
}

bool KayitListesiSecimi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tablo) {
        // Returning true swallows the event, so the table never handles the focus it was given.
        if (event->type() == QEvent::FocusIn && !m_sor())
            return true;
        // On release the table has already moved its current row, so the record shown is the one
        // reached. Any key counts, not only the arrows.
        if (event->type() == QEvent::KeyRelease)
            m_goster();
    }
    return QObject::eventFilter(watched, event);
}

bool DegistirmePaneli::acKapa(const QStringList& degerler, int solTwip, int ustTwip) const
{
    if (kutu->isVisible()) {
        kutu->hide();
        return false;
    }
    // Old and new boxes start with the same texts, so the clerk edits a copy of the current key.
    // `value(i)` gives an empty text past the end of `degerler`, which clears the boxes left over.
    for (const QList<QLineEdit*>& kutular : {eski, yeni})
        for (int i = 0; i < kutular.size(); ++i)
            kutular.at(i)->setText(degerler.value(i));
    PaneliGoster(kutu, solTwip, ustTwip);
    yeni.first()->setFocus();
    return true;
}

// `yeni` and `eski` must not be empty. In a panel with a single field, the first and last new box
// are the same one.
bool DegistirmePaneli::sonucuBildir(DegistirmeSonucu sonuc, const QString& zatenKayitli) const
{
    switch (sonuc) {
    case DegistirmeSonucu::YeniAdBos:
        BosSahaUyarisi(yeni.at(0), QStringLiteral("Kod Sahası Boş Geçilemez!"));
        return false;
    case DegistirmeSonucu::YeniAciklamaBos:
        BosSahaUyarisi(yeni.last(), QStringLiteral("Açıklama Sahası Boş Geçilemez!"));
        return false;
    case DegistirmeSonucu::YeniAdVar:
        ui::messageBox(zatenKayitli, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        yeni.at(0)->setFocus();
        return false;
    case DegistirmeSonucu::EskiAdBos:
    case DegistirmeSonucu::EskiAdYok:
        // Hidden before the message opens; the old box keeps its text while hidden, so the warning
        // can still quote it.
        kutu->hide();
        ui::messageBox(EskiAdRedMetni(sonuc == DegistirmeSonucu::EskiAdBos ? EskiAdDurumu::Bos
                                                                           : EskiAdDurumu::Kayitsiz,
                                      eski.at(0)->text()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    case DegistirmeSonucu::Tamam:
        break;
    }
    kutu->hide();
    return true;
}

// The widgets belong to `pencere` through their parents; the returned struct only points at them
// and may be copied freely.
DegistirmePaneli DegistirmePaneliKur(QWidget* pencere, const QString& baslik, const QString& iptalAdi,
                                     const QList<DegistirmeAlani>& alanlar)
{
    DegistirmePaneli p;
    p.kutu = new QGroupBox(baslik, pencere);
    p.kutu->setObjectName(QStringLiteral("Frame14"));
    // The panel floats over the window's other widgets, which would show through an unfilled
    // background.
    p.kutu->setAutoFillBackground(true);
    for (const DegistirmeAlani& a : alanlar) {
        QLineEdit* eski = KutuOlustur(p.kutu, a.eskiAd, a.eskiUzunluk);
        eski->setReadOnly(true);
        p.eski << eski;
    }
    // A second loop, so that the Tab key, which follows creation order, passes all old boxes
    // before the new ones.
    for (const DegistirmeAlani& a : alanlar)
        p.yeni << KutuOlustur(p.kutu, a.yeniAd, a.yeniUzunluk);
    p.tamam = DugmeOlustur(p.kutu, QStringLiteral("&Tamam"), QStringLiteral("Command11"));
    p.iptal = DugmeOlustur(p.kutu, QStringLiteral("&İptal"), iptalAdi);

    auto* d = new QGridLayout(p.kutu);
    const int n = static_cast<int>(alanlar.size());
    for (int i = 0; i < n; ++i) {
        d->addWidget(new QLabel(alanlar.at(i).eskiEtiket, p.kutu), i, 0);
        d->addWidget(p.eski.at(i), i, 1);
    }
    // New rows follow the old: with two fields, old values take rows 0 and 1, new ones 2 and 3,
    // the buttons row 4.
    for (int i = 0; i < n; ++i) {
        d->addWidget(new QLabel(alanlar.at(i).yeniEtiket, p.kutu), n + i, 0);
        d->addWidget(p.yeni.at(i), n + i, 1);
    }
    d->addWidget(p.tamam, 2 * n, 0);
    d->addWidget(p.iptal, 2 * n, 1);
    // Hidden explicitly, or the panel would appear together with its window.
    p.kutu->hide();
    QObject::connect(p.iptal, &QPushButton::clicked, p.kutu, &QWidget::hide);
    return p;
}

}  // namespace nuvri
