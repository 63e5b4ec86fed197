// Rows the coordinator teacher tests put into a fresh year database.
#pragma once

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QImage>
#include <QString>
#include <QVariant>

namespace nuvri::test {

// Gives the teacher tests short helpers that write rows straight into the student database and
// read single values back. The inserts are plain SQL, so a test sets its starting state without
// going through the code it checks. Rows meet by matching text: ogrenci and ekKoordinator take a
// teacher as one joined name, while ogretmen and gorevSatirlari take first and last name apart, so
// a test has to spell them alike.
class OgretmenTesti : public AyarTesti {
protected:
    static db::Database& db() { return ogrenciDb(); }

    static void ogretmen(const QString& ad, const QString& soyad, const QString& bolum = QString(),
                         const QString& semt = QString())
    {
        db().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                    "KO_ogretmen_bolum_adi, KO_ogretmen_semt) VALUES (?, ?, ?, ?)"),
                     {ad, soyad, bolum, semt});
    }
    static void ogrenci(const QString& no, const QString& koordinator, const QString& isletme = QString(),
                        const QString& ad = QStringLiteral("Ali"))
    {
        // The separate teacher columns get the fixed 'Eski' and 'Ad', which differ from the joined
        // name in koordinator, so code that matched on them would miss the teacher.
        db().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                    "Ogr_Koordinator_Ogretmen, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, "
                                    "ogr_calistigi_isyerinin_adi, Ogr_Sinif) VALUES (?, ?, 'Demir', ?, 'Eski', 'Ad', ?, '10-A')"),
                     {no, ad, koordinator, isletme});
    }
    static void ekKoordinator(const QString& no, const QString& metin)
    {
        db().execute(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"), {no, metin});
    }
    // A duty row, a tracked form and a weekly-hours row of the teacher.
    static void gorevSatirlari(const QString& ad, const QString& soyad, const QString& barkod)
    {
        db().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                                    "VALUES (?, ?, 'Usta Ltd')"),
                     {ad, soyad});
        db().execute(QStringLiteral("INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, "
                                    "Ogretmen_Soyadi) VALUES (?, '01', 'Form', ?, ?)"),
                     {barkod, ad, soyad});
        db().execute(QStringLiteral("INSERT INTO OgretmenHaftalikZaman (Ogretmen_Adi, Ogretmen_Soyadi) VALUES (?, ?)"),
                     {ad, soyad});
    }
    // A null value turns into 0 here and into an empty string in metin, so the result alone
    // doesn't tell null from a stored 0 or empty text.
    static int say(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p).toInt(); }
    static QString metin(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p).toString(); }

    static QImage ornekResim(Qt::GlobalColor renk = Qt::red)
    {
        QImage r(8, 10, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels; the fill makes the picture the same on each run.
        r.fill(renk);
        return r;
    }
};

}  // namespace nuvri::test
