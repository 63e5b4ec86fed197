/*
 * Supplies the teacher-specific parts of the shared timetable import window: its columns, how the
 * grid is filled from a source, the question to confirm, and the write. Rows go from the source
 * into grid cells and are rebuilt from those cells for saving, so the cell positions and the
 * "1"/"0" flags must agree in both directions.
 */
#include "imports/ogretmen/Frm_Lorvek_Ogretmen_Al.h"

#include "core/startup/AcikVeritabanlari.h"
#include "imports/ogretmen/OgretmenAktarimi.h"
#include "platform/grid/SpreadGrid.h"

namespace nuvri {

Frm_Lorvek_Ogretmen_Al::Frm_Lorvek_Ogretmen_Al(QWidget* parent)
    : LorvekPenceresi(parent, QStringLiteral("Frm_Lorvek_Ogretmen_Al"),
                      QStringLiteral("KEMRU Haftalık Ders Programından Öğretmen Bilgileri Alma"),
                      {QStringLiteral("Seç"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                       QStringLiteral("Yeni Öğretmen"), QStringLiteral("E-POSTA")},
                      {4, 20, 20, 12, 36})
{
}

bool Frm_Lorvek_Ogretmen_Al::listele(ogretmen::LorvekKaynagi& kaynak)
{
    const auto satirlar = ogretmen::LorvekOgretmenleriListele(ogrenciDb(), kaynak);
    grid::SpreadGrid* g = SpAktarilan();
    g->setMaxRows(0);
    // No value means the source could not be read, and the grid stays empty. An empty list is a
    // success and returns true.
    if (!satirlar)
        return false;
    g->setMaxRows(int(satirlar->size()));
    for (int r = 1; r <= int(satirlar->size()); ++r) {
        const ogretmen::LorvekOgretmenSatiri& s = (*satirlar)[size_t(r - 1)];
        g->setText(r, 1, QStringLiteral("1"));
        g->setText(r, 2, s.adi);
        g->setText(r, 3, s.soyadi);
        // The new-teacher flag is kept as cell text because aktar has no other record of it; there
        // "1" becomes true again and any other text false.
        g->setText(r, 4, s.yeni ? QStringLiteral("1") : QStringLiteral("0"));
        g->setText(r, 5, s.eposta);
    }
    return true;
}

QString Frm_Lorvek_Ogretmen_Al::onaySorusu() const
{
    return QStringLiteral("İşaretlenen Öğretmenlerin Aktarımı Başlatılacak.\n\n"
                          "Devam Etmek İstiyormusunuz?");
}

void Frm_Lorvek_Ogretmen_Al::aktar()
{
    grid::SpreadGrid* g = SpAktarilan();
    std::vector<ogretmen::LorvekOgretmenSatiri> satirlar;
    // Every row is handed on, ticked or not, with its tick as the first member. Database errors
    // are not caught here and reach the caller.
    for (int r = 1; r <= g->maxRows(); ++r)
        satirlar.push_back({g->text(r, 1) == QLatin1String("1"), g->text(r, 2), g->text(r, 3),
                            g->text(r, 4) == QLatin1String("1"), g->text(r, 5)});
    ogretmen::LorvekOgretmenleriniYaz(ogrenciDb(), satirlar);
}

} // namespace nuvri
