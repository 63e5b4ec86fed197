/*
 * Supplies the weekly-hours parts of the shared timetable import window, with one grid row per
 * teacher and one column per day. The day values are spread over seven neighbouring columns when
 * listing and gathered in the same order when saving, so headings, widths and both loops must
 * change together.
 */
#include "imports/ogretmen/Frm_Lorvek_Program_Al.h"

#include "core/startup/AcikVeritabanlari.h"
#include "imports/ogretmen/OgretmenAktarimi.h"
#include "platform/grid/SpreadGrid.h"

namespace nuvri {

namespace {

QStringList basliklar()
{
    QStringList b{QStringLiteral("Seç"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                  QStringLiteral("Öğretmen No"), QStringLiteral("Öğretmen ısletme gunlerı 1")};
    // The fifth heading already covers day 1, so only the numbers 2 to 7 follow: 4 + 1 + 6 gives
    // 11 headings, matching the 11 widths passed to the constructor.
    for (int g = 2; g <= 7; ++g)
        b << QString::number(g);
    return b;
}

} // namespace

Frm_Lorvek_Program_Al::Frm_Lorvek_Program_Al(QWidget* parent)
    : LorvekPenceresi(parent, QStringLiteral("Frm_Lorvek_Program_Al"),
                      QStringLiteral("KEMRU Haftalık Ders Programından Bilgi Aktarımı"), basliklar(),
                      {4, 14, 14, 10, 22, 22, 22, 22, 22, 22, 22})
{
}

bool Frm_Lorvek_Program_Al::listele(ogretmen::LorvekKaynagi& kaynak)
{
    const auto satirlar = ogretmen::HaftalikSaatleriListele(ogrenciDb(), kaynak);
    grid::SpreadGrid* g = SpAktarilan();
    g->setMaxRows(0);
    if (!satirlar)
        return false;
    g->setMaxRows(int(satirlar->size()));
    for (int r = 1; r <= int(satirlar->size()); ++r) {
        const ogretmen::HaftalikSaatSatiri& s = (*satirlar)[size_t(r - 1)];
        g->setText(r, 1, QStringLiteral("1"));
        g->setText(r, 2, s.adi);
        g->setText(r, 3, s.soyadi);
        g->setText(r, 4, s.kod);
        // Day index 0 lands in column 5 and index 6 in column 11. A teacher with fewer than seven
        // values gets empty cells for the rest.
        for (int d = 0; d < 7; ++d)
            g->setText(r, 5 + d, s.kaliplar.value(d));
    }
    return true;
}

QString Frm_Lorvek_Program_Al::onaySorusu() const
{
    return QStringLiteral("Öğretmenlerin Çalışma Saatleri Üzerinde,\n\n"
                          "Daha Önce Yaptığınız Düzenlemeler Değişebilir.\n\n"
                          "Devam Etmek İstiyormusunuz?");
}

void Frm_Lorvek_Program_Al::aktar()
{
    grid::SpreadGrid* g = SpAktarilan();
    std::vector<ogretmen::HaftalikSaatSatiri> satirlar;
    for (int r = 1; r <= g->maxRows(); ++r) {
        // Created afresh for each row, so the appends below start from an empty list and give
        // exactly seven entries, with empty cells kept to hold their day's position.
        ogretmen::HaftalikSaatSatiri s;
        s.isaretli = g->text(r, 1) == QLatin1String("1");
        s.adi = g->text(r, 2);
        s.soyadi = g->text(r, 3);
        s.kod = g->text(r, 4);
        for (int d = 0; d < 7; ++d)
            s.kaliplar << g->text(r, 5 + d);
        satirlar.push_back(s);
    }
    ogretmen::HaftalikSaatleriYaz(ogrenciDb(), satirlar);
}

} // namespace nuvri
