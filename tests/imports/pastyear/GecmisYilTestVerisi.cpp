/*
 * Builds the two-year setting that the past-year tests share and starts their runs. SetUp puts the
 * session in school 12 and 2025-2026, lists the schools and years, and then makes the source file,
 * keeping its path for kaynak() to open. A test fills the source with rows, often built by
 * ogrenci(), takes an empty request from istek(), ticks what it needs and passes it to aktar(),
 * which queues the answers before the run asks its questions.
 */
#include "tests/imports/pastyear/GecmisYilTestVerisi.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri::test::gecmisyil {

void GecmisYilTesti::SetUp()
{
    baglamKur(QStringLiteral("12"), kOkulAdi, kYeniYil);
    // The rows are in neither year nor number order, so a sorted list in a test has to come from
    // the code under test.
    for (const auto& [no, ad, yil] : {std::tuple{"12", "Atatürk Mesleki ve Teknik Anadolu Lisesi", "2025-2026"},
                                      std::tuple{"3", "Cumhuriyet MTAL", "2024-2025"},
                                      std::tuple{"12", "Atatürk Mesleki ve Teknik Anadolu Lisesi", "2024-2025"},
                                      std::tuple{"1", "Gazi MTAL", "2024-2025"},
                                      std::tuple{"12", "Atatürk Mesleki ve Teknik Anadolu Lisesi", "2023-2024"}})
        satirEkle(kurumDb(), QStringLiteral("Okullar"),
                  {{QStringLiteral("OkulNo"), QString::fromUtf8(no)},
                   {QStringLiteral("OkulAdi"), QString::fromUtf8(ad)},
                   {QStringLiteral("OkulDersYili"), QString::fromUtf8(yil)}});
    m_kaynakYolu = kaynakOlustur(QStringLiteral("12"), kEskiYil);
}

QString GecmisYilTesti::kaynakOlustur(const QString& okulNo, const QString& dersYili)
{
    const QString yol = YilVeritabaniYolu(okulNo, dersYili);
    // The source starts with the same tables as a new year; the columns dropped and added below
    // are what makes the two years differ.
    schema::YeniYilVeritabani(yol);
    db::Database db = db::Database::open(yol);
    // The earlier year has not had the upgrade that added these two columns ...
    db.dropField(QStringLiteral("SABIT_BILGILER"), QStringLiteral("SB_Karantina_Dusumu"));
    db.dropField(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Ibanno"));
    // ... and still has two that the current year no longer carries.
    db::FieldDef eski;
    // One definition serves both new columns; only the name changes between the calls.
    eski.type = db::FieldType::Text;
    eski.size = 20;
    eski.name = QStringLiteral("SB_Eski_Ayar");
    db.addField(QStringLiteral("SABIT_BILGILER"), eski);
    eski.name = QStringLiteral("Ogr_Eski_Alan");
    db.addField(QStringLiteral("OgrenciBilgisi"), eski);
    return yol;
}

db::Database GecmisYilTesti::kaynak() const
{
    return db::Database::open(m_kaynakYolu);
}

nuvri::gecmisyil::GecmisYilAktarimIstegi GecmisYilTesti::istek() const
{
    nuvri::gecmisyil::GecmisYilAktarimIstegi i;
    i.kaynakOkulNo = QStringLiteral("12");
    i.kaynakDersYili = kEskiYil;
    return i;
}

nuvri::gecmisyil::GecmisYilAktarimSonucu GecmisYilTesti::aktar(const nuvri::gecmisyil::GecmisYilAktarimIstegi& i,
                                                              const QList<ui::Answer>& sonrakiler)
{
    // Answers are used in the order queued, so the confirmation has to go in before those for
    // failed steps.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    for (ui::Answer a : sonrakiler)
        m_diyalog.queueAnswer(a);
    return nuvri::gecmisyil::GecmisYilVerileriniAktar(i);
}

QVariantMap ogrenci(const QString& numara, const QString& ad, const QString& soyad, const QString& kimlik,
                    const QString& sinif)
{
    return {{QStringLiteral("Ogr_Numarasi"), numara},
            {QStringLiteral("Ogr_Adi"), ad},
            {QStringLiteral("Ogr_Soyadi"), soyad},
            {QStringLiteral("Ogr_Mernis"), kimlik},
            {QStringLiteral("Ogr_Sinif"), sinif}};
}

}  // namespace nuvri::test::gecmisyil
