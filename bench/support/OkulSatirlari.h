// Rows the benchmarks' schools share: the coordinator teachers and their workplaces of the
// coordination benchmarks, and the workplaces and students of the document benchmarks, each
// written with the columns a benchmark adds for its own layout.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

namespace nuvri::db {
class Database;
}

namespace nuvri::bench {

// Columns and their values of one row.
using BenchSatiri = QList<std::pair<QString, QVariant>>;
// Inserts `sayi` rows into `tablo`, row i (from 0) with the columns of `satir(i)`, values bound.
void SatirlariEkle(db::Database& db, const QString& tablo, int sayi, const std::function<BenchSatiri(int)>& satir);

// Coordinator teacher t (from 0) written into KoordinatorBilgisi: "Öğretmen<t>" "Yıldız" of the
// field "Elektrik", with a mail address.
struct BenchOgretmeni {
    QString ad;
    QString soyad;
    QString adSoyad() const { return ad + u' ' + soyad; }
};
BenchOgretmeni KoordinatorOgretmeniYaz(db::Database& db, int t);
// The name of teacher t's workplace i: "İŞLETME <t>-<i> LTD".
QString OgretmenIsletmesi(int t, int i);

// The document benchmarks' workplace i: "İŞLETME <i>", telephone "0312 444 <1000+i>",
// representative "Temsilci <i>".
BenchSatiri BelgeIsletmesi(int i);
// Their student i: number 1000 + i, "Ad<i>" "Soyad<i>" of class 11-A, TC 20000000000 + i, field
// Bilişim, branch Web, in workplace i mod `isletmeSayisi`, his parent "Hasan Soyad<i>".
BenchSatiri BelgeOgrencisi(int i, int isletmeSayisi);

} // namespace nuvri::bench
