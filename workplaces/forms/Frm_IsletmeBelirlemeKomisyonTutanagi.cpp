// The workplace selection commission minutes window.
#include "workplaces/forms/Frm_IsletmeBelirlemeKomisyonTutanagi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/SystemHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/forms/HatirlananMetinler.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Prepares the commission minutes from two grids: the workplaces, ticked or not, and the members
// who sign. The constructor builds both grids, fills the first from the workplace records with
// every row ticked, and loads the second from the members' file if there is one. Yazdir hands both
// grids to the report handler, so the preview follows what the window holds at that moment. The
// exit steps write the members' grid back to the same file; the ticks are not stored, so each
// opening starts with all workplaces chosen.
QString KomisyonUyeleriDosyasi()
{
    return ProgramDosyasi(QStringLiteral("IsletmeBelirleme_KomisyonOnayi.ss3"));
}

Frm_IsletmeBelirlemeKomisyonTutanagi::Frm_IsletmeBelirlemeKomisyonTutanagi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_IsletmeBelirlemeKomisyonTutanagi"), parent)
{
    setWindowTitle(QStringLiteral("İŞLETME BELİRLEME KOMİSYON TUTANAĞI"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslikEtiketi(QStringLiteral("İŞLETME BELİRLEME KOMİSYON TUTANAĞI")));

    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                        {QString(), QStringLiteral("İŞLETME ADI"), QStringLiteral("İşletme Adresi")},
                                        {3, 36, 44}, true);
    m_isletmeler->setMinimumHeight(200);
    auto* resimler = new IsaretResimCifti(*m_isletmeler, QStringLiteral("SelectIsletme"),
                                          QStringLiteral("DeselectIsletme"), this);
    ana->addWidget(resimler);
    ana->addWidget(m_isletmeler, 1);

    ana->addWidget(new QLabel(QStringLiteral("KOMİSYONDA GÖREVLİ KİŞİLER (ONAYLAR İÇİN)"), this));
    m_onaylar = new grid::SpreadGrid(this);
    m_onaylar->setObjectName(QStringLiteral("SPR_ONAYLAR"));
    m_onaylar->setMaxCols(12);
    m_onaylar->setMaxRows(2);
    // Row 0 and column 0 hold the headings, so the members stand in columns 1 to 12, with the name
    // in row 1 and the title in row 2.
    for (int sutun = 1; sutun <= 12; ++sutun) {
        m_onaylar->setText(0, sutun, QStringLiteral("ONAY (%1)").arg(sutun));
        m_onaylar->setColWidth(sutun, 18);
    }
    m_onaylar->setText(1, 0, QStringLiteral("Adı Soyadı"));
    m_onaylar->setText(2, 0, QStringLiteral("Ünvanı"));
    // Adds up the header, both rows and the horizontal scroll bar, with 6 pixels to spare, so both
    // rows fit while the twelve columns scroll sideways.
    m_onaylar->setFixedHeight(m_onaylar->table()->horizontalHeader()->height() +
                              2 * m_onaylar->rowHeight(1) + m_onaylar->table()->horizontalScrollBar()->sizeHint().height() + 6);
    ana->addWidget(m_onaylar);

    auto* alt = new QHBoxLayout;
    QPushButton* yazdir = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("&Liste Al"));
    alt->addStretch();
    alt->addWidget(yazdir);
    QPushButton* cikis = dugme(QStringLiteral("CMD_CIKIS"), QStringLiteral("Ç&ıkış"));
    alt->addWidget(cikis);
    ana->addLayout(alt);
    resize(760, 560);
    connect(yazdir, &QPushButton::clicked, this, &Frm_IsletmeBelirlemeKomisyonTutanagi::Yazdir);
    connect(cikis, &QPushButton::clicked, this, &Frm_IsletmeBelirlemeKomisyonTutanagi::reject);

    ac();
    ImlecBekle();
    oku([this] {
        for (const QString& ad : IsletmeAdlari()) {
            // Loads the workplace into the one shared card, which the next line reads for the
            // address; the two must stay together, since the next turn of the loop loads another
            // workplace. The name goes in as listed and is trimmed only for display.
            IsletmeBilgileriYukle(ad);
            SatirEkle(*m_isletmeler, {QStringLiteral("1"), ad.trimmed(), isletmeKarti().gIsletmeAdresi});
        }
    });
    ImlecNormal();
    // The same "1" that each row was given as its tick, so this has to follow the filling of the
    // grid.
    resimler->eslestir(QStringLiteral("1"));
    // Files of older versions under other names are not taken over.
    for (const char* eski : {"IsletmeBelirlemeKomisyonOnay.ss3", "IsletmeBelirlemeKomisyonOnayi.ss3"}) {
        const QString yol = ProgramDosyasi(QString::fromLatin1(eski));
        if (QFile::exists(yol))
            QFile::remove(yol);
    }
    // Comes after the headings and sizes are set; without a file, as on first use, the grid stays
    // empty under its headings.
    if (QFile::exists(KomisyonUyeleriDosyasi()))
        m_onaylar->loadFromFile(KomisyonUyeleriDosyasi());
}

void Frm_IsletmeBelirlemeKomisyonTutanagi::Yazdir()
{
    AR_IsletmeBelirlemeKomisyonTutanagi isleyici(*m_isletmeler, *m_onaylar);
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("AR_IsletmeBelirlemeKomisyonTutanagi"), isleyici,
                  QStringLiteral("Frm_IsletmeBelirlemeKomisyonTutanagi"), this);
}

void Frm_IsletmeBelirlemeKomisyonTutanagi::cikisAdimlari()
{
    // Saves the whole grid, so cleared names are stored as well. Yazdir does not write this file,
    // which means member changes last only once these exit steps have run.
    m_onaylar->saveToFile(KomisyonUyeleriDosyasi());
}

} // namespace nuvri
