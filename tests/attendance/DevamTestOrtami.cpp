/*
 * Prepares and inspects the school database for the attendance tests with direct SQL, so that
 * expectations don't rest on the program's own readers and writers. SetUp builds on the insurance
 * fixture and fixes the working month; the helpers then add teachers and assignments or switch
 * settings. After a setting changes, calismaAyi runs again with the session's own year and month.
 * The readers turn stored rows into structs or joined text, which a test can take before an action
 * and compare afterwards.
 */
#include "tests/attendance/DevamTestOrtami.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace nuvri::test {

KayitPenceresi::KayitPenceresi(const QString& no, const QString& adi, const QString& soyadi,
                               const QString& isletme)
{
    // The object name is what a lookup by name finds, and the parent makes the window own and
    // delete the box.
    const auto kutu = [this](const QString& ad, const QString& metin) {
        auto* k = new QLineEdit(metin, this);
        k->setObjectName(ad);
    };
    kutu(QStringLiteral("wogrenci_numarasi"), no);
    kutu(QStringLiteral("wogrenci_adi"), adi);
    kutu(QStringLiteral("wogrenci_soyadi"), soyadi);
    auto* liste = new QComboBox(this);
    liste->setObjectName(QStringLiteral("Combo3"));
    // Must precede setEditText, which has no effect on a combo box without a line edit.
    liste->setEditable(true);
    liste->setEditText(isletme);
    auto* foto = new QLabel(this);
    foto->setObjectName(QStringLiteral("wfoto"));
    QPixmap resim(40, 50);
    // A new pixmap has undefined content until it is filled.
    resim.fill(Qt::blue);
    foto->setPixmap(resim);
}

void DevamTestOrtami::SetUp()
{
    // The base runs first; the write right and working month are then set on top of what it
    // prepared.
    SigortaTestOrtami::SetUp();
    oturum().gYazmaHakki = true;
    calismaAyi(2024, 3);
}

AyTanimi DevamTestOrtami::ayTanimi(int yil, int ay, const QList<int>& tatiller)
{
    // Filled by position, so the order must follow AyTanimi's members. The two amounts belong
    // together: 666.75 times 30 is 20002.5.
    return AyTanimi{yil, ay, 666.75, 20002.5, false, {}, tatiller};
}

OgrenciTanimi DevamTestOrtami::kisi(const QString& no, const QString& adi, const QString& soyadi, const QString& tc,
                                    const QString& sinif)
{
    // Builds the description in memory only; a test that needs a stored student passes it to
    // ogrenciEkle.
    OgrenciTanimi o;
    o.no = no;
    o.adi = adi;
    o.soyadi = soyadi;
    o.tc = tc;
    o.sinif = sinif;
    return o;
}

void DevamTestOrtami::ogretmenEkle(const QString& adi, const QString& soyadi)
{
    // Just the two name columns are given; a test that needs an address sets it with its own
    // UPDATE.
    sql(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) VALUES (?, ?)"),
        {adi, soyadi});
}

void DevamTestOrtami::koordinatorYap(const OgrenciTanimi& o, const QString& ogretmen)
{
    // An UPDATE that matches no row changes nothing, so the student must have been added before.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = ? WHERE Ogr_Numarasi = ?"),
        {ogretmen, noktasiz(o.no)});
}

void DevamTestOrtami::atananEkle(const QString& no, const QString& ogretmen)
{
    sql(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"), {no, ogretmen});
}

void DevamTestOrtami::ayiKilitle(int yil, int ay)
{
    sql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = ? "
                       "AND AsgariUcret_AyKodu = ?"),
        {yil, ay});
    // Passes the session's month, not the one just locked, so locking another month leaves the
    // working month where it was.
    calismaAyi(oturum().gIslemYili, oturum().gIslemAyi);
}

void DevamTestOrtami::onbestenOnDorde(bool acik)
{
    // There is no WHERE, so the setting changes on every row of the table.
    sql(QStringLiteral("UPDATE SABIT_BILGILER SET SB_CALISMA_ARALIGI = ?"), {acik ? 1 : 0});
    calismaAyi(oturum().gIslemYili, oturum().gIslemAyi);
}

std::optional<DevamSatiri> DevamTestOrtami::devamSatiri(const QString& no, int yil, int ay)
{
    // Year and month are bound as text and the number goes through noktasiz, so a row stored under
    // a differently written number isn't found.
    const std::vector<QVariantList> s = satirlar(
        QStringLiteral("SELECT d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik, "
                       "D_Devamsizlik_Geldimi, D_Ogr_Adi, D_Ogr_Soyadi, D_Ay_Adi FROM Ogrenci_Devamsizlik "
                       "WHERE D_Yil = ? AND D_Ay_Kod = ? AND D_OgrNo = ?"),
        {QString::number(yil), QString::number(ay), noktasiz(no)});
    if (s.empty())
        return std::nullopt;
    const QVariantList& r = s.front();
    // r[0] to r[6] follow the SELECT list and fill DevamSatiri by position; change all three
    // together.
    return DevamSatiri{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                       r[4].toString(), r[5].toString(), r[6].toString()};
}

int DevamTestOrtami::devamSatiriSayisi()
{
    return deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_Devamsizlik")).toInt();
}

QStringList DevamTestOrtami::dokum(const QString& tablo)
{
    QStringList liste;
    // A placeholder can't stand for a table name, so it is joined into the statement. A NULL and
    // an empty text look the same in the result.
    for (const QVariantList& s : satirlar(QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" ORDER BY _rowid_")))
        liste << QVariant(s).toStringList().join(u'|');
    return liste;
}

QStringList DevamTestOrtami::sgkSatirlari()
{
    QStringList liste;
    // Sorted by content and not by rowid, so rows that were deleted and inserted again in another
    // order still compare equal.
    for (const QVariantList& s : satirlar(QStringLiteral("SELECT * FROM Ogrenci_SGK ORDER BY YIL, AY, TC_KIMLIK_NO, "
                                                         "ISE_GIRIS_TARIHI, ISLETME_ADI")))
        liste << QVariant(s).toStringList().join(u'|');
    return liste;
}

QStringList DevamTestOrtami::devamVeSgk()
{
    return dokum(QStringLiteral("Ogrenci_Devamsizlik")) + sgkSatirlari();
}

QString DevamTestOrtami::martKilitlendiMesaji()
{
    return QStringLiteral(
        "Mart 2024 ayı, okul bilgileri yüklendikten sonra başka bir kullanıcı tarafından "
        "kilitlenmiş; bu ayın hiçbir SGK kaydı değiştirilmedi.");
}

void DevamTestOrtami::aktarimHicbirOgrenciyiYazmadi(const QStringList& once)
{
    EXPECT_EQ(devamVeSgk(), once);
    // Two messages are the import's question and this warning. A failed assertion leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(m_dialoglar.messages().size(), 2);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              martKilitlendiMesaji() +
                  QStringLiteral("\n\nHiçbir öğrencinin devamsızlıkları aktarılmadı."));
}

}  // namespace nuvri::test
