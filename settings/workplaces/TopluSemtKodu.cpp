// Bulk district coding of workplaces and coordinator teachers.
#include "settings/workplaces/TopluSemtKodu.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace nuvri {

namespace {

constexpr int kOgretmenSemtGenisligi = 50;

QString yazilacakSemt(const QString& yeniSemt, const QString& semt)
{
    const QString yeni = NullTrim(yeniSemt);
    return yeni.isEmpty() ? NullTrim(semt) : yeni;
}

bool onaylandi(const QString& soru)
{
    return ui::messageBox(soru, ui::Buttons::YesNo) == ui::Answer::Yes;
}

// The size of the teachers' district column in the open year database.
int ogretmenSemtSiniri(db::Database& db)
{
    const std::optional<db::FieldDef> alan =
        db.field(QStringLiteral("KoordinatorBilgisi"), QStringLiteral("KO_ogretmen_semt"));
    return alan && alan->size > 0 ? alan->size : kOgretmenSemtGenisligi;
}

void yazilamayanlariBildir(const QStringList& adlar)
{
    if (adlar.isEmpty())
        return;
    ui::messageBox(QStringLiteral("Aşağıdaki kayıtların semt bilgisi yazılamadı, eski halinde kaldı:\r\n") +
                       adlar.join(QStringLiteral("\r\n")),
                   ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

}  // namespace

QList<IsletmeSemtSatiri> IsletmeSemtleriOku()
{
    QList<IsletmeSemtSatiri> liste;
    for (const QVariantList& s :
         ogrenciDb().rows(QStringLiteral("SELECT K_Adi, K_Semt FROM isletme_Bilgisi ORDER BY K_Adi")))
        liste.append({true, NullTrim(s.value(0), kirpmadan).toString(), NullTrim(s.value(1)), QString()});
    return liste;
}

QList<OgretmenSemtSatiri> OgretmenSemtleriOku()
{
    QList<OgretmenSemtSatiri> liste;
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_ogretmen_semt FROM KoordinatorBilgisi ORDER BY rowid")))
        liste.append({true, NullTrim(s.value(0), kirpmadan).toString(), NullTrim(s.value(1), kirpmadan).toString(),
                      NullTrim(s.value(2), kirpmadan).toString(), QString()});
    return liste;
}

bool IsletmeSemtleriniKaydet(const QList<IsletmeSemtSatiri>& satirlar)
{
    if (!YazmaHakkiKontrol())
        return false;
    ui::BusyCursor kum;
    if (!onaylandi(QStringLiteral("İşletmelere semt kodları kayıt edilecek. Devam edilsin mi?...")))
        return false;
    db::Database& db = ogrenciDb();
    QStringList yazilamayanlar;
    for (const IsletmeSemtSatiri& s : satirlar) {
        if (!s.secili)
            continue;
        const QString ad = NullTrim(s.ad);
        try {
            const QVariant satirNo =
                db.scalar(QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE ") +
                              IsletmeAdiEsit(u"K_Adi") + QStringLiteral(" LIMIT 1"),
                          {ad});
            if (satirNo.isNull())
                continue;
            db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_Semt = ? WHERE rowid = ?"),
                       {yazilacakSemt(s.yeniSemt, s.semt), satirNo});
        } catch (const std::exception&) {
            yazilamayanlar << ad;
        }
    }
    yazilamayanlariBildir(yazilamayanlar);
    return true;
}

bool OgretmenSemtleriniKaydet(const QList<OgretmenSemtSatiri>& satirlar)
{
    if (!YazmaHakkiKontrol())
        return false;
    ui::BusyCursor kum;
    if (!onaylandi(QStringLiteral("Öğretmenlere semt kodları kayıt edilecek.Devam edilsin mi?...")))
        return false;
    db::Database& db = ogrenciDb();
    const int sinir = ogretmenSemtSiniri(db);
    QStringList yazilamayanlar;
    for (const OgretmenSemtSatiri& s : satirlar) {
        if (!s.secili)
            continue;
        const QString ad = NullTrim(s.ad);
        const QString soyad = NullTrim(s.soyad);
        const QString semt = yazilacakSemt(s.yeniSemt, s.semt);
        try {
            const QVariant satirNo = db.scalar(
                QStringLiteral("SELECT rowid FROM KoordinatorBilgisi WHERE TRIM(KO_Ogretmen_Adi) = ? COLLATE TR "
                               "AND TRIM(KO_Ogretmen_Soyadi) = ? COLLATE TR LIMIT 1"),
                {ad, soyad});
            if (satirNo.isNull())
                continue;
            if (semt.size() > sinir) {
                ui::messageBox(
                    QStringLiteral("Girdiğiniz bilgi %1 karakterden fazla olduğu için kayıt edilemiyor.").arg(sinir));
                continue;
            }
            db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_ogretmen_semt = ? WHERE rowid = ?"),
                       {semt, satirNo});
        } catch (const std::exception&) {
            yazilamayanlar << ad + QStringLiteral(" ") + soyad;
        }
    }
    yazilamayanlariBildir(yazilamayanlar);
    return true;
}

}  // namespace nuvri
