// The work items window of the development table.
#include "students/statistics/Frm_GelisimTablosuBilgileri.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/statistics/GelisimTablosu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

namespace {

grid::SpreadGrid* tekSutunluIzgara(QWidget* ust, const QString& ad, const QString& baslik,
                                   double genislik)
{
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, {baslik}, {genislik});
    return g;
}

// Falls back to the first row when no row is active, and gives an empty text for an empty grid.
// Rows count from 1.
QString etkinSatirMetni(const grid::SpreadGrid& g)
{
    const int satir = g.activeRow() > 0 ? g.activeRow() : (g.maxRows() > 0 ? 1 : 0);
    return satir > 0 ? g.text(satir, 1).trimmed() : QString();
}

// Dropping to 0 rows first removes the old contents before the new rows are made. Callers block
// the grid's signals around this, so that filling and moving to the first cell do not reach the
// selection and save handlers.
void doldur(grid::SpreadGrid& g, const QStringList& metinler)
{
    g.setMaxRows(0);
    g.setMaxRows(static_cast<int>(metinler.size()));
    for (int i = 0; i < metinler.size(); ++i)
        g.setText(i + 1, 1, metinler.at(i));
    if (g.maxRows() > 0)
        g.goToCell(1, 1);
}

} // namespace

Frm_GelisimTablosuBilgileri::Frm_GelisimTablosuBilgileri(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_GelisimTablosuBilgileri"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("GELİŞİM TABLOSU BİLGİLERİ"));
    m_alanlar = tekSutunluIzgara(this, QStringLiteral("SPR_ALAN"), QStringLiteral("Alanlar"), 30);
    m_dallar = tekSutunluIzgara(this, QStringLiteral("SPR_ALAN_DALLARI"),
                                QStringLiteral("Alan Dalları"), 30);
    m_gelisim = tekSutunluIzgara(this, QStringLiteral("SPR_GELISIM"),
                                 QStringLiteral("Gelişim Tablosu Bilgileri"), 88);
    m_gelisim->setColumnType(1, grid::CellType::Text);

    QPushButton* sil = dugme(QStringLiteral("CMD_SIL"), QStringLiteral("Gelişim Satırı Sil"));
    QPushButton* cikis = dugme(QStringLiteral("CMD_CIKIS"), QStringLiteral("&Çıkış (Esc)"));
    connect(sil, &QPushButton::clicked, this, &Frm_GelisimTablosuBilgileri::SatirSil);
    connect(cikis, &QPushButton::clicked, this, &Frm_GelisimTablosuBilgileri::reject);

    connect(m_alanlar, &grid::SpreadGrid::leaveCell, this,
            [this](int, int, int yeniSatir, int) { alanSecildi(yeniSatir); });
    connect(m_dallar, &grid::SpreadGrid::leaveCell, this,
            [this](int, int, int yeniSatir, int) { dalSecildi(yeniSatir); });
    // Any cell change that gets through as a signal is stored at once, so code that fills this
    // grid has to block its signals.
    connect(m_gelisim, &grid::SpreadGrid::cellChanged, this, [this] { Kaydet(); });
    // The added row has no entry in m_okunanlar, which makes Kaydet send it as a new item.
    connect(m_gelisim, &grid::SpreadGrid::enterPressed, this, [this] {
        m_gelisim->setMaxRows(m_gelisim->maxRows() + 1);
        m_gelisim->goToCell(m_gelisim->maxRows(), 1);
    });

    auto* izgaralar = new QHBoxLayout;
    izgaralar->addWidget(m_alanlar, 3);
    izgaralar->addWidget(m_dallar, 3);
    izgaralar->addWidget(m_gelisim, 6);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(sil);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    duzen->addLayout(dugmeler);
    resize(1180, 620);

    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor kum;
    QStringList alanlar;
    // The grid is filled only when the read succeeded.
    if (oku([&] { alanlar = GelisimAlanlari(); })) {
        const QSignalBlocker dur(m_alanlar);
        doldur(*m_alanlar, alanlar);
    }
    // With the signals blocked above, alanSecildi does not run for the first field, so its
    // branches are read here.
    QStringList dallar;
    if (oku([&] { dallar = GelisimDallari(gecerliAlan()); })) {
        const QSignalBlocker dur(m_dallar);
        doldur(*m_dallar, dallar);
    }
    // No items are loaded yet; they come when alanSecildi or dalSecildi runs.
    m_gelisim->setMaxRows(0);
}

QString Frm_GelisimTablosuBilgileri::gecerliAlan() const
{
    return etkinSatirMetni(*m_alanlar);
}

QString Frm_GelisimTablosuBilgileri::gecerliDal() const
{
    return etkinSatirMetni(*m_dallar);
}

void Frm_GelisimTablosuBilgileri::alanSecildi(int satir)
{
    if (satir < 1)
        return;
    QStringList dallar;
    if (oku([&] { dallar = GelisimDallari(m_alanlar->text(satir, 1)); })) {
        // Keeps the move to the first branch from calling dalSecildi; the items are loaded once,
        // below.
        const QSignalBlocker dur(m_dallar);
        doldur(*m_dallar, dallar);
    }
    calismalariYukle();
}

void Frm_GelisimTablosuBilgileri::dalSecildi(int satir)
{
    if (satir < 1)
        return;
    calismalariYukle();
}

// Empties the grid and both merge lists together before reading. Entries left from another branch
// would be sent by the next Kaydet as items of this one.
void Frm_GelisimTablosuBilgileri::calismalariYukle()
{
    const QSignalBlocker dur(m_gelisim);
    m_gelisim->setMaxRows(0);
    m_okunanlar.clear();
    m_silinenler.clear();
    if (m_dallar->maxRows() == 0)
        return; // a field without branches has no items to edit
    QStringList calismalar;
    oku([&] { calismalar = GelisimCalismalari(gecerliAlan(), gecerliDal()); });
    calismalariGoster(calismalar);
}

// Makes the grid and the merge state agree with the given stored items; deletions not yet saved
// are forgotten.
void Frm_GelisimTablosuBilgileri::calismalariGoster(const QStringList& calismalar, int etkinSatir)
{
    const QSignalBlocker dur(m_gelisim);
    m_okunanlar = calismalar;
    m_silinenler.clear();
    // Without items the grid still gets one blank row to type in. m_okunanlar stays empty, so what
    // is typed there counts as new.
    doldur(*m_gelisim, calismalar.isEmpty() ? QStringList{QString()} : calismalar);
    // The wanted row may be gone: row 5 with 3 items left becomes row 3. std::clamp needs its
    // upper bound to be at least 1, hence the test.
    if (m_gelisim->maxRows() > 0)
        m_gelisim->goToCell(std::clamp(etkinSatir, 1, m_gelisim->maxRows()), 1);
}

// Sends each row as a pair of the item it showed when last read and the text it has now, followed
// by the deleted items, and then brings the grid or the merge lists into line with the result.
bool Frm_GelisimTablosuBilgileri::Kaydet()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki)) {
        calismalariYukle();
        return false;
    }
    if (m_dallar->maxRows() == 0)
        return false;
    QList<GelisimSatiri> satirlar;
    // With stored items A and B and rows A, B2 and C, the pairs are A/A, B/B2 and empty/C:
    // unchanged, changed and new. value() supplies the empty text for rows past the end of the
    // list.
    for (int satir = 1; satir <= m_gelisim->maxRows(); ++satir)
        satirlar.append({m_okunanlar.value(satir - 1), m_gelisim->text(satir, 1)});
    // An empty new text marks a deletion. These go after the grid rows, so the first entries still
    // match the rows one to one.
    for (const QString& silinen : m_silinenler)
        satirlar.append({silinen, QString()});
    try {
        const GelisimKayitSonucu sonuc =
            GelisimCalismalariniKaydet(gecerliAlan(), gecerliDal(), satirlar);
        switch (sonuc.durum) {
        case GelisimKayitSonucu::Durum::Kaydedildi:
            if (sonuc.baskaKayitlar) {
                // The stored items now differ from the rows on screen, so the grid is filled
                // again.
                calismalariGoster(sonuc.kayitli, m_gelisim->activeRow());
            } else {
                // Only the merge state changes here and the grid is left alone. The cut drops what
                // belongs to the deletions sent behind the rows: 3 rows and 1 deletion make 4
                // pairs, and 3 entries are kept.
                m_okunanlar = sonuc.okunanlar.mid(0, m_gelisim->maxRows());
                // Cleared only once stored; after a refusal for the text or a database failure the
                // deletions stay and go out with the next save.
                m_silinenler.clear();
            }
            return true;
        case GelisimKayitSonucu::Durum::Cakisti:
            ui::messageBox(sonuc.mesaj);
            calismalariGoster(sonuc.kayitli, m_gelisim->activeRow());
            return false;
        case GelisimKayitSonucu::Durum::Reddedildi:
            ui::messageBox(sonuc.hata.mesaj, ui::Buttons::Ok, ui::Icon::Warning,
                           QStringLiteral("Uyarı"));
            break;
        }
    } catch (const db::Error& e) {
        ui::messageBox(
            QStringLiteral("Gelişim çalışmaları kaydedilemedi; kayıtlı çalışmalar değişmedi.\n%1")
                .arg(e.message()),
            ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
    }
    // The typing stays in the grid, so the clerk can mend it; the next change saves it all.
    return false;
}

void Frm_GelisimTablosuBilgileri::SatirSil()
{
    // Asked before the row is touched, so a refusal leaves the grid as it is.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    const int satir = m_gelisim->activeRow();
    if (satir >= 1 && satir <= m_gelisim->maxRows()) {
        // The stored text is remembered, not the text now in the cell, because the save finds the
        // item by it. A row added since the last save has none and leaves nothing to delete.
        const QString okunan = m_okunanlar.value(satir - 1);
        if (!okunan.isEmpty())
            m_silinenler << okunan;
        // Keeps the list in step with the rows: deleting row 2 of A, B, C leaves A, C, and C is
        // then row 2 in both. Added rows can lie past the end of the list, hence the test.
        if (satir <= m_okunanlar.size())
            m_okunanlar.removeAt(satir - 1);
        m_gelisim->deleteRows(satir);
    }
    Kaydet();
}

} // namespace nuvri
