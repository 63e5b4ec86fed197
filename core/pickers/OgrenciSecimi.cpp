// The student picker's data.
#include "core/pickers/OgrenciSecimi.h"

#include "core/lib/TextHelpers.h"
#include "core/pickers/SecimOrtak.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

// Holds the student chosen in the picker, reads the student list for it and clears a student's
// match from a grid. The choice lives in one shared record reached through seciliOgrenci(), which
// EslesmeyiKaldir empties as well, so that a removed match does not linger as the current
// selection.
void SeciliOgrenci::temizle()
{
    gSeciliOgrNo.clear();
    gSeciliOgrAdi.clear();
    gSeciliOgrSoyadi.clear();
}

SeciliOgrenci& seciliOgrenci()
{
    // Created on the first call and shared by all callers until the program ends.
    static SeciliOgrenci kayit;
    return kayit;
}

std::vector<OgrenciSatiri> OgrenciListesiOku(db::Database& yilDb, const OgrenciListeKosulu& kosul)
{
    QString sql = QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_sinif, Ogr_bolum_adi FROM OgrenciBilgisi");
    QVariantList parametreler;
    // The department condition takes precedence: when it is set, the letter is ignored. With
    // neither a department nor a letter other than "*", the query has no WHERE and returns every
    // student.
    if (kosul.bolumOgrencileri) {
        sql += QStringLiteral(" WHERE Ogr_bolum_adi = ?");
        parametreler.append(kosul.bolum);
    } else if (kosul.harf != QLatin1String("*")) {
        // The letter is bound as a parameter, and the ESCAPE clause makes a backslash in the
        // pattern take away the special meaning of % and _.
        sql += QStringLiteral(" WHERE Ogr_Adi LIKE ? ESCAPE '\\'");
        parametreler.append(BaslayanDeseni(kosul.harf));
    }
    // Both orders end with the student number, so students of the same name keep a fixed sequence
    // from one read to the next.
    sql += kosul.adaGore ? QStringLiteral(" ORDER BY Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi")
                         : QStringLiteral(" ORDER BY Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi");

    std::vector<OgrenciSatiri> satirlar;
    for (const QVariantList& k : yilDb.rows(sql, parametreler))
        satirlar.push_back({NullTrim(k.value(0)), NullTrim(k.value(1)), NullTrim(k.value(2)), NullTrim(k.value(3))});
    return satirlar;
}

EslesmeKaldirmaSonucu EslesmeyiKaldir(grid::SpreadGrid* izgara)
{
    // A missing grid counts as row 0, and the test below then stops at its first half, before
    // izgara is dereferenced.
    const int aktif = izgara ? izgara->activeRow() : 0;
    if (aktif < 1 || aktif > izgara->maxRows()) {
        ui::messageBox(QStringLiteral("Lütfen önce bir satır seçin."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return EslesmeKaldirmaSonucu::SatirYok;
    }
    const QString numara = izgara->text(aktif, 2).trimmed();
    if (numara.isEmpty()) {
        ui::messageBox(QStringLiteral("Bu satırda öğrenci numarası yok."), ui::Buttons::Ok, ui::Icon::Information);
        return EslesmeKaldirmaSonucu::NumaraYok;
    }
    for (int satir = 1; satir <= izgara->maxRows(); ++satir) {
        // Both numbers pass through SayiOlarakNumara, so rows are matched by the converted value
        // and not by their exact text. The loop covers the whole grid because a student may occupy
        // several rows.
        if (SayiOlarakNumara(izgara->text(satir, 2)) != SayiOlarakNumara(numara))
            continue;
        // The number in column 2 stays, so the row still belongs to its student; columns 7 and 8
        // are emptied and column 1 goes back to "0".
        izgara->setText(satir, 7, QString());
        izgara->setText(satir, 8, QString());
        izgara->setText(satir, 1, QStringLiteral("0"));
    }
    seciliOgrenci().temizle();
    ui::messageBox(QStringLiteral("Seçilen öğrencinin tüm satırları temizlendi."), ui::Buttons::Ok,
                   ui::Icon::Information, QStringLiteral("Temizlendi"));
    return EslesmeKaldirmaSonucu::Temizlendi;
}

}  // namespace nuvri
