// The attendance book window.
#include "attendance/lists/devamsizlik_defteri.h"

#include "attendance/lists/DevamsizlikDefteri.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows the students who have no leaving date and prints the attendance book from that grid.
// Opening builds the controls, then ogrencileriListele() fills the grid once, and Yazdir() hands
// the grid with the state of the check box to the report handler. The grid is the only link
// between reading and printing, so kur() has to create it before anything else runs.
devamsizlik_defteri::devamsizlik_defteri(QWidget* parent)
    : BelgePenceresi(QStringLiteral("devamsizlik_defteri"), parent)
{
    kur();
    ac();
    ogrencileriListele();
}

void devamsizlik_defteri::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Devam - Devamsızlık Defteri"));
    m_ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"));
    // This and the next call add behaviour to the existing grid, so they must follow its creation.
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);

    QPushButton* isaret = isaretDugmesi(*m_ogrenciler, QStringLiteral("Command3"), QStringLiteral("&Tümü İşaretli"));
    auto* cerceve = new QGroupBox(this);
    cerceve->setObjectName(QStringLiteral("Frame2"));
    m_devamsizliklar = new QCheckBox(QStringLiteral("Devamsızlıklar çıksın mı?"), cerceve);
    m_devamsizliklar->setObjectName(QStringLiteral("Chk_ciksin"));
    // The trailing underscore is needed because "not" is an operator word in C++ and cannot be a
    // variable name.
    auto* not_ = new QLabel(QStringLiteral("İşaretlenirse her öğrencinin sayfasına kendi aylarının devamsızlık "
                                           "toplamları yazılır."),
                            cerceve);
    not_->setObjectName(QStringLiteral("Label2"));
    not_->setWordWrap(true);
    auto* cd = new QHBoxLayout(cerceve);
    cd->addWidget(m_devamsizliklar);
    cd->addWidget(not_, 1);
    QPushButton* liste = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(liste, &QPushButton::clicked, this, &devamsizlik_defteri::Yazdir);

    auto* alt = new QHBoxLayout;
    alt->addWidget(isaret);
    alt->addWidget(cerceve, 1);
    alt->addWidget(liste);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addLayout(alt);
    resize(1040, 620);
}

void devamsizlik_defteri::ogrencileriListele()
{
    // Done outside the read, so if the query fails the grid stays empty.
    m_ogrenciler->setMaxRows(0);
    oku([this] {
        // coalesce() turns a Null leaving date into an empty text and trim() does the same for one
        // of spaces only, so both count as not having left. Comparing the bare column with ''
        // would drop the Null rows, as such a comparison is not true in SQL.
        db::Recordset rs = ogrenciDb().openRecordset(
            QStringLiteral("SELECT * FROM OgrenciBilgisi "
                           "WHERE trim(coalesce(Ogr_calistigi_isden_ayrilis_tarihi, '')) = '' ORDER BY Ogr_Adi"),
            db::RecordsetType::Snapshot);
        // Each pass turns the current record into one grid row, so moveNext() must come after the
        // cells are read. An empty result skips the loop.
        for (; !rs.eof(); rs.moveNext())
            SatirEkle(*m_ogrenciler, StandartOgrenciHucreleri(rs));
    });
}

void devamsizlik_defteri::Yazdir()
{
    // The check box is read at the click, so a change made after the preview has started does not
    // alter that run. The students are not read again here; what the grid holds is what the
    // handler gets.
    Act_Devamsizlik_Defteri isleyici(*m_ogrenciler, m_devamsizliklar->isChecked());
    BelgeyiOnizle(QStringLiteral("attendance"), Act_Devamsizlik_Defteri::raporAdi(), isleyici,
                  Act_Devamsizlik_Defteri::disaAktarmaAdi(), this);
}

}  // namespace nuvri
