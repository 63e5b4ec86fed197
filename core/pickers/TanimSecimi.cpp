// The definition picker's data.
#include "core/pickers/TanimSecimi.h"

#include "core/lib/TextHelpers.h"
#include "core/pickers/SecimOrtak.h"
#include "platform/db/Database.h"

namespace nuvri {

// The record outlives each use of the picker, so without this a caller could read the choice of an
// earlier one.
void TanimSecimSonucu::secimiTemizle()
{
    Secildi = false;
    Deger1.clear();
    Deger2.clear();
    Deger3.clear();
}

// Created on the first call and kept until the program ends; every caller gets the same object, so
// a change is seen by all of them.
TanimSecimSonucu& gTanimSecimi()
{
    static TanimSecimSonucu kayit;
    return kayit;
}

// The match is exact, upper and lower case included. The column count must agree with the headings
// here and with the values TanimListesiOku puts into a row: one for a workplace, three for a
// teacher.
std::optional<TanimTuruBilgisi> TanimTuru(const QString& tur)
{
    if (tur == TanimTuruIsletme())
        return TanimTuruBilgisi{QStringLiteral("İŞLETME SEÇİMİ"), 1, {QStringLiteral("İşletme Adı")}};
    if (tur == TanimTuruOgretmen())
        return TanimTuruBilgisi{QStringLiteral("ÖĞRETMEN SEÇİMİ"),
                                3,
                                {QStringLiteral("Adı Soyadı"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}};
    return std::nullopt;
}

const QStringList& TanimSekmeleri()
{
    static const QStringList sekmeler = QStringLiteral("*,A,B,C,Ç,D,E,F,G,H,I,İ,J,K,L,M,N,O,Ö,P,R,S,Ş,T,U,Ü,V,W,Y,Z,Q,X")
                                            .split(QLatin1Char(','));
    return sekmeler;
}

std::vector<TanimSatiri> TanimListesiOku(db::Database& yilDb, const QString& tur, const QString& harf)
{
    // "*" drops the WHERE clause; otherwise the clause carries one placeholder.
    const bool hepsi = harf == QLatin1String("*");
    QString sql;
    if (tur == TanimTuruIsletme())
        sql = QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi%1 ORDER BY K_Adi")
                  .arg(hepsi ? QString() : QStringLiteral(" WHERE K_Adi LIKE ? ESCAPE '\\'"));
    else if (tur == TanimTuruOgretmen())
        sql = QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi%1 "
                             "ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi")
                  .arg(hepsi ? QString() : QStringLiteral(" WHERE KO_Ogretmen_Adi LIKE ? ESCAPE '\\'"));
    else
        return {};

    // The number of parameters must follow the placeholders in the text: none for "*", one
    // otherwise, such as "Ç%" for the letter "Ç".
    const QVariantList parametreler = hepsi ? QVariantList{} : QVariantList{BaslayanDeseni(harf)};
    std::vector<TanimSatiri> satirlar;
    for (const QVariantList& kayit : yilDb.rows(sql, parametreler)) {
        if (tur == TanimTuruIsletme()) {
            satirlar.push_back({NullTrim(kayit.value(0))});
        } else {
            const QString adi = NullTrim(kayit.value(0));
            const QString soyadi = NullTrim(kayit.value(1));
            // The joined name is trimmed again so that a missing part leaves no stray blank: "Ali"
            // without a surname would otherwise be "Ali ".
            satirlar.push_back({NullTrim(QVariant(adi + QLatin1Char(' ') + soyadi)), adi, soyadi});
        }
    }
    return satirlar;
}

}  // namespace nuvri
