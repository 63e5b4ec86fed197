/*
 * Holds the SGK login in memory, types it into the login page and keeps four of its values in the
 * BYN_SBT table. sgkGiris hands out the one record from which SgkGirisFormunuDoldur fills the
 * page. Reading and saving do not touch that record: KayitliGirisOku returns its own structure,
 * and KayitliGirisSakla takes the values from its caller. The four saved values keep one order
 * throughout, so index i means the same in the column names, the error texts and the arrays.
 */
#include "jobnotice/sgk/SgkGirisBilgisi.h"

#include "core/lib/TextHelpers.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Error.h"
#include "settings/school/EPostaSifresi.h"

namespace nuvri {

namespace {

// Counted on the trimmed clear text, before sealing: 30 characters pass and 31 are refused.
constexpr int kEnUzunDeger = 30;

const std::array<QString, 4>& alanAdlari()
{
    static const std::array<QString, 4> adlar = {QStringLiteral("BYN_KRM1"), QStringLiteral("BYN_KRM2"),
                                                 QStringLiteral("BYN_KRM3"), QStringLiteral("BYN_KRM4")};
    return adlar;
}

const std::array<QString, 4>& degerAdlari()
{
    static const std::array<QString, 4> adlar = {QStringLiteral("Kullanıcı adı"), QStringLiteral("İşyeri kodu"),
                                                 QStringLiteral("Sistem şifresi"), QStringLiteral("İşyeri şifresi")};
    return adlar;
}

} // namespace

void SgkGirisBilgisi::MetinleriBosalt()
{
    // Only the texts are emptied; gSgkGirisTamam keeps its value.
    gSgkKullaniciAdi1.clear();
    gSgkKullaniciAdi2.clear();
    gSgkSistemSifresi.clear();
    gSgkIsyeriSifresi.clear();
    gSgkGuvenlikAnahtari.clear();
}

SgkGirisBilgisi& sgkGiris()
{
    // Built on the first call and shared from then on, so a change made through the reference is
    // seen by every later caller.
    static SgkGirisBilgisi bilgi;
    return bilgi;
}

void SgkGirisFormunuDoldur()
{
    const SgkGirisBilgisi& g = sgkGiris();
    browser::clsEOkul& e = browser::EOkul();
    e.HTML_SetFormFieldValue(QStringLiteral("j_username"), g.gSgkKullaniciAdi1, browser::kText);
    e.HTML_SetFormFieldValue(QStringLiteral("isyeri_kod"), g.gSgkKullaniciAdi2, browser::kText);
    e.HTML_SetFormFieldValue(QStringLiteral("j_password"), g.gSgkSistemSifresi, browser::kText);
    e.HTML_SetFormFieldValue(QStringLiteral("isyeri_sifre"), g.gSgkIsyeriSifresi, browser::kText);
    e.HTML_SetFormFieldValue(QStringLiteral("isyeri_guvenlik"), g.gSgkGuvenlikAnahtari, browser::kText);
    // The button must come last, because the click sends the form as it is filled at that moment.
    e.HTML_SetFormFieldValue(QStringLiteral("buttonOK"), QString(), browser::kButton);
}

KayitliGiris KayitliGirisOku(db::Database& kurum)
{
    KayitliGiris sonuc;
    const std::vector<QVariantList> satirlar = kurum.rows(
        QStringLiteral("SELECT BYN_KRM1, BYN_KRM2, BYN_KRM3, BYN_KRM4, BYN_KRM5 FROM BYN_SBT WHERE SIRA_NO = 1"));
    // Without row 1 the result keeps its defaults, and satirVar tells this apart from a row whose
    // values are empty.
    if (satirlar.empty())
        return sonuc;
    const QVariantList& s = satirlar.front();
    sonuc.satirVar = true;
    for (size_t i = 0; i < 4; ++i) {
        const EPostaSifresi acik = EPostaSifresiCoz(NullTrim(s.value(static_cast<qsizetype>(i))));
        if (acik.durum == SifreDurumu::Korunmus)
            sonuc.degerler[i] = acik.sifre;
    }
    sonuc.hatirla = NullTrim(s.value(4)).toInt() != 0;
    return sonuc;
}

void KayitliGirisSakla(db::Database& kurum, const std::array<QString, 4>& degerler, bool hatirla)
{
    QVariantList muhurlu;
    if (hatirla) {
        // All four values are checked and sealed before the transaction begins, so a value that is
        // too long or cannot be sealed throws before the table is touched.
        for (size_t i = 0; i < 4; ++i) {
            const QString deger = degerler[i].trimmed();
            if (deger.size() > kEnUzunDeger)
                throw db::Error(db::ErrorKind::TooLong,
                                QStringLiteral("%1 en çok %2 karakter olabilir; giriş bilgileri saklanmadı.")
                                    .arg(degerAdlari()[i])
                                    .arg(kEnUzunDeger));
            QString neden;
            const std::optional<QString> m = EPostaSifresiKoru(deger, &neden);
            if (!m)
                throw db::Error(db::ErrorKind::Other,
                                QStringLiteral("Giriş bilgileri saklanamadı: %1").arg(neden));
            muhurlu << *m;
        }
    }
    const QString tik = hatirla ? QStringLiteral("1") : QStringLiteral("0");
    db::Transaction t(kurum);
    // An UPDATE changes nothing when the row is missing, so the row is created first.
    if (kurum.rows(QStringLiteral("SELECT 1 FROM BYN_SBT WHERE SIRA_NO = 1")).empty())
        kurum.execute(QStringLiteral("INSERT INTO BYN_SBT (SIRA_NO) VALUES (1)"));
    if (hatirla) {
        QString sql = QStringLiteral("UPDATE BYN_SBT SET ");
        for (size_t i = 0; i < 4; ++i)
            sql += alanAdlari()[i] + QStringLiteral(" = ?, ");
        // The placeholders are filled in order: the four sealed values as alanAdlari lists them,
        // then the tick for BYN_KRM5.
        kurum.execute(sql + QStringLiteral("BYN_KRM5 = ? WHERE SIRA_NO = 1"), muhurlu << tik);
    } else {
        kurum.execute(QStringLiteral("UPDATE BYN_SBT SET BYN_KRM5 = ? WHERE SIRA_NO = 1"), {tik});
    }
    t.commit();
}

void KayitliGirisleriSil(db::Database& kurum)
{
    // The tick goes with the row, so the next KayitliGirisOku reports satirVar as false.
    kurum.execute(QStringLiteral("DELETE FROM BYN_SBT"));
}

} // namespace nuvri
