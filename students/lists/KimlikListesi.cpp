// The identity and SGK number list.
#include "students/lists/KimlikListesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

Act_SaglikKarnesi::Act_SaglikKarnesi(const grid::SpreadGrid& ogrenciler) : m_okuyucu(ogrenciler)
{
}

// Writes the four headings from entries 1 to 4 of gBaslik; entry 0 is not used here. It then
// resets the cursor, the sequence and the remembered class, so a repeated run numbers its rows as
// the first one did.
void Act_SaglikKarnesi::reportStart(report::Report& rapor)
{
    const auto& baslik = onayBasliklari().gBaslik;
    for (int i = 1; i <= 4; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK%1").arg(i), baslik[static_cast<size_t>(i)]);
    m_sonraki = 1;
    m_sira = 0;
    m_oncekiSinif.clear();
}

// Gives one record per grid row and returns true when satiraGit finds no further row. No row is
// skipped, so even one with empty cells yields a record.
bool Act_SaglikKarnesi::fetchData(report::Report& rapor)
{
    if (!m_okuyucu.satiraGit(m_sonraki))
        return true;
    const QString sinif = m_okuyucu.hucre(liste_sutunu::Sinif);
    ++m_sira;
    // Compared before m_sonraki and m_oncekiSinif are updated below, since both must still
    // describe the state before this row. The classes 9A, 9A, 10B, 9A get the numbers 1, 2, 1, 1.
    if (m_sonraki == 1 || sinif != m_oncekiSinif)
        m_sira = 1;
    ++m_sonraki;
    m_oncekiSinif = sinif;
    rapor.setField(QStringLiteral("FLD_SINIF"), sinif);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SINIF"), sinif);
    BelgeAlaniYaz(rapor, QStringLiteral("txt_snf"), sinif);
    BelgeAlaniYaz(rapor, QStringLiteral("txt_alandal"), m_okuyucu.hucre(liste_sutunu::AlanDal));
    BelgeAlaniYaz(rapor, QStringLiteral("txt_isyeri"), m_okuyucu.hucre(liste_sutunu::Isyeri));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA"), m_sira);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_KIMLIK"), m_okuyucu.hucre(kimlik_sutunu::Kimlik));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADSOYAD"),
                  m_okuyucu.hucre(liste_sutunu::Adi) + QLatin1Char(' ') +
                      m_okuyucu.hucre(liste_sutunu::Soyadi));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SSKNO"), m_okuyucu.hucre(kimlik_sutunu::SgkNo));
    return false;
}

ogrenci_saglik_karnesi::ogrenci_saglik_karnesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_saglik_karnesi"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci Kimlik No Listesi"));

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});
    // The two extra titles follow the seven columns of the shared list grid and so become columns
    // 8 and 9, the values held in kimlik_sutunu.
    m_ogrenciler = ListeOgrenciIzgarasi(
        this, QStringLiteral("v1"), {QStringLiteral("T.C. KİMLİK NO"), QStringLiteral("SSK NO")},
        {13, 16});
    EnterIleSatirEklensin(*m_ogrenciler);

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_saglik_karnesi::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_saglik_karnesi::ListeAl);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    sol->addWidget(goster);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    sag->addLayout(dugmeler);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 1);
    izgaralar->addLayout(sag, 6);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    resize(1200, 640);

    ac();
    isaretIzgarasiniDoldur(*m_siniflar,
                           [] { return OgrenciSiniflari(SinifListesi::BosMetinHaric); });
}

// Reads the class codes from column 2 of the ticked rows and lists their students in the grid,
// from which ListeAl later prints.
void ogrenci_saglik_karnesi::OgrenciGoster()
{
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_Sinif"),
                        IsaretliAnahtarlar(*m_siniflar, 2, IsaretOkuma::Kirpilmis)}};
    sorgu.siralama = QStringLiteral("Ogr_Adi");
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        [](const db::Recordset& rs) {
            // The shared cells fill columns 1 to 7, so ogr_mernis lands in column 8 and Ogr_SSK_No
            // in column 9. Swapping these two lines would print each number under the other's
            // heading.
            return ListeOgrenciHucreleri(rs)
                   << NullTrim(rs.field(QStringLiteral("ogr_mernis")))
                   << NullTrim(rs.field(QStringLiteral("Ogr_SSK_No")));
        },
        false);
}

// Prints the rows in the order the grid has now, without sorting first. Rows of one class that
// stand apart therefore print as separate groups, each numbered from 1. A new handler is built for
// each click.
void ogrenci_saglik_karnesi::ListeAl()
{
    Act_SaglikKarnesi isleyici(*m_ogrenciler);
    BelgeyiOnizle(QStringLiteral("students"), Act_SaglikKarnesi::raporAdi(), isleyici,
                  Act_SaglikKarnesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
