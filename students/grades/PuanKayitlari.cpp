// Reading and saving the grades of table Puanlar.
#include "students/grades/PuanKayitlari.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "students/grades/PuanHesabi.h"

namespace nuvri {

namespace {

QString baslik()
{
    return QStringLiteral("BECERİ PUANLARI KAYIT");
}

// Why one cell cannot be stored; empty when it can.
QString hucreHatasi(const PuanSutunu& s, const QString& metin)
{
    if (metin.isEmpty())
        return {};
    if (s.girilen) {
        // Whole numbers, as typed almost always, need no locale to read.
        bool tamSayi = false;
        const int deger = metin.toInt(&tamSayi);
        const std::optional<double> sayi = tamSayi ? std::optional<double>(deger) : TurkceSayiOku(metin);
        if (!sayi || *sayi < 0 || *sayi > 100)
            return QStringLiteral("\"%1\" 0 ile 100 arasında bir puan değil.").arg(metin);
    }
    if (metin.size() > s.uzunluk)
        return QStringLiteral("\"%1\" bu sütuna sığmıyor (en çok %2 karakter).").arg(metin).arg(s.uzunluk);
    return {};
}

} // namespace

const std::array<PuanSutunu, 9>& PuanSutunlari()
{
    static const std::array<PuanSutunu, 9> s{{
        {"Beceri_Puani", "Beceri Puanı (A)", 3, true},
        {"Beceri_Puani_Sonuc", "Etkisi %80 (B)", 6, false},
        {"IsDosyasi_Puani", "İş Dos Puanı (C)", 3, true},
        {"IsDosyasi_Puani_Sonuc", "Etkisi %20 (D)", 6, false},
        {"Toplam_Puan", "Beceri Puanı (B+D)", 6, false},
        {"Isletme_Puani_1Donem", "İşletme Puanı 1.D", 6, true},
        {"Isletme_Puani_2Donem", "İşletme Puanı 2.D", 6, true},
        {"Isletme_Puani_YilSonu", "İşletme Puanı (Y.Son)", 6, false},
        {"YilSonu_Puani", "YılSonu Beceri Puanı", 6, false},
    }};
    return s;
}

QHash<QString, PuanDegerleri> PuanlariOku()
{
    QString sql = QStringLiteral("SELECT Ogr_Numarasi");
    for (const PuanSutunu& s : PuanSutunlari())
        sql += QStringLiteral(", ") + QString::fromLatin1(s.alan);
    sql += QStringLiteral(" FROM Puanlar");
    QHash<QString, PuanDegerleri> sonuc;
    for (const QVariantList& r : ogrenciDb().rows(sql)) {
        PuanDegerleri p;
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = NullTrim(r.value(static_cast<int>(i) + 1));
        sonuc.insert(r.value(0).toString(), p);
    }
    return sonuc;
}

void PuanlariYerlestir(QList<QStringList>& satirlar, const QHash<QString, PuanDegerleri>& kayitli)
{
    using namespace puan_sutunu;
    for (QStringList& satir : satirlar) {
        while (satir.size() < Sayi)
            satir << QString();
        for (int sutun = BeceriA; sutun <= Toplam; ++sutun)
            satir[sutun - 1].clear();
        const auto it = kayitli.constFind(satir.at(Numara - 1));
        if (it == kayitli.constEnd())
            continue;
        for (int i = 0; i < 9; ++i)
            satir[IlkPuan - 1 + i] = it->at(static_cast<size_t>(i));
    }
}

QString PuanDenetimHatasi(const QList<QStringList>& satirlar)
{
    using namespace puan_sutunu;
    for (qsizetype r = 0; r < satirlar.size(); ++r) {
        const QStringList& satir = satirlar.at(r);
        for (int i = 0; i < 9; ++i) {
            const PuanSutunu& s = PuanSutunlari().at(static_cast<size_t>(i));
            const QString neden = hucreHatasi(s, NullTrim(satir.value(IlkPuan - 1 + i)));
            if (!neden.isEmpty())
                return QStringLiteral("%1. satır (%2 %3), %4 sütunu: %5")
                    .arg(r + 1)
                    .arg(satir.value(Numara - 1).trimmed(), satir.value(AdSoyad - 1).trimmed(),
                         QString::fromUtf8(s.baslik), neden);
        }
    }
    return {};
}

PuanKaydiSonucu PUANLARI_KAYDET(const QList<QStringList>& satirlar)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return PuanKaydiSonucu::YetkiYok;
    const QString hata = PuanDenetimHatasi(satirlar);
    if (!hata.isEmpty()) {
        ui::messageBox(hata + QStringLiteral("\n\nHiçbir puan kaydedilmedi; düzeltip yeniden kaydediniz."),
                       ui::Buttons::Ok, ui::Icon::Warning, baslik());
        return PuanKaydiSonucu::Reddedildi;
    }

    QString guncelle = QStringLiteral("UPDATE Puanlar SET ");
    QString ekle = QStringLiteral("INSERT INTO Puanlar (Ogr_Numarasi");
    for (size_t i = 0; i < PuanSutunlari().size(); ++i) {
        const QString alan = QString::fromLatin1(PuanSutunlari()[i].alan);
        guncelle += (i ? QStringLiteral(", ") : QString()) + alan + QStringLiteral(" = ?");
        ekle += QStringLiteral(", ") + alan;
    }
    guncelle += QStringLiteral(" WHERE Ogr_Numarasi = ?");
    ekle += QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    ui::BusyCursor kumSaati;
    db::Database& db = ogrenciDb();
    try {
        db::Transaction islem(db);
        for (const QStringList& satir : satirlar) {
            const QString numara = satir.value(puan_sutunu::Numara - 1);
            if (numara.trimmed().isEmpty())
                continue;
            QVariantList degerler;
            for (int i = 0; i < 9; ++i)
                degerler << NullTrim(satir.value(puan_sutunu::IlkPuan - 1 + i));
            if (db.execute(guncelle, QVariantList(degerler) << numara) == 0)
                db.execute(ekle, QVariantList{numara} + degerler);
        }
        islem.commit();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Puanlar kaydedilemedi; hiçbir puan değiştirilmedi.\n\n") + e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, baslik());
        return PuanKaydiSonucu::Hata;
    }
    return PuanKaydiSonucu::Kaydedildi;
}

} // namespace nuvri
