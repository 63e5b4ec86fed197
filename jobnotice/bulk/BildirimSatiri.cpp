/*
 * Carries notification rows between the grid and BildirimSatiri values. IzgarayaYaz and
 * IzgaradanOku mirror each other cell by cell, the school number included, so a listed row can be
 * read back with its origin. IsaretliSatirlar then reduces the ticked rows to plain text lists.
 */
#include "jobnotice/bulk/BildirimSatiri.h"

#include "platform/grid/SpreadGrid.h"

namespace nuvri::isegiris {

const QStringList& BildirimBasliklari()
{
    // The order is the column order: the empty first heading belongs to the tick column, and the
    // repeated group covers columns 10 to 13 and 14 to 17.
    static const QStringList basliklar{
        QString(),
        QStringLiteral("Öğrenci No"),
        QStringLiteral("TC Kimlik No"),
        QStringLiteral("Adı"),
        QStringLiteral("Soyadı"),
        QStringLiteral("İşe Giriş Tarihi"),
        QStringLiteral("İşten Çıkış Tarihi"),
        QStringLiteral("Sınıfı"),
        QStringLiteral("İşten Çıkış Nedeni"),
        QStringLiteral("Prime Esas Kazanç"),
        QStringLiteral("Prm Gün"),
        QStringLiteral("Eksik Gün"),
        QStringLiteral("Eksik Gün Nedeni"),
        QStringLiteral("Prime Esas Kazanç"),
        QStringLiteral("Prm Gün"),
        QStringLiteral("Eksik Gün"),
        QStringLiteral("Eksik Gün Nedeni"),
        QStringLiteral("Önceki İşlem Tarihi"),
        QStringLiteral("Belge Türü"),
        QStringLiteral("Sigr. Kolu"),
        QStringLiteral("Uyruk"),
        QStringLiteral("Öz Kd"),
    };
    return basliklar;
}

QDate TarihParcalari(QStringView gun, QStringView ay, QStringView yil)
{
    const auto sayi = [](QStringView metin) {
        int deger = 0;
        for (const QChar c : metin) {
            // isDigit also accepts digits of other scripts, hence the second test. A blank, a sign
            // or an empty part gives -1 and so no date.
            if (!c.isDigit() || c.unicode() > u'9')
                return -1;
            deger = deger * 10 + (c.unicode() - u'0');
        }
        return metin.isEmpty() ? -1 : deger;
    };
    const int g = sayi(gun);
    const int a = sayi(ay);
    const int y = sayi(yil);
    if (g < 0 || a < 0 || y < 0)
        return QDate();
    // QDate itself rejects impossible days: 31, 02, 2024 gives an invalid date.
    return QDate(y, a, g);
}

QList<BildirimSatiri> IzgaradanOku(const grid::SpreadGrid& izgara)
{
    QList<BildirimSatiri> satirlar;
    satirlar.reserve(izgara.maxRows());
    for (int r = 1; r <= izgara.maxRows(); ++r) {
        BildirimSatiri s;
        for (int k = 1; k <= kolon::Sayi; ++k)
            s.setHucre(k, izgara.text(r, k));
        s.okulNo = izgara.text(r, kolon::OkulNo);
        satirlar.append(s);
    }
    return satirlar;
}

void IzgarayaYaz(grid::SpreadGrid& izgara, const QList<BildirimSatiri>& satirlar)
{
    // Going through 0 first drops the former rows, so none of their cells show in the new list.
    izgara.setMaxRows(0);
    izgara.setMaxRows(static_cast<int>(satirlar.size()));
    int r = 0;
    for (const BildirimSatiri& s : satirlar) {
        ++r;
        for (int k = 1; k <= kolon::Sayi; ++k)
            izgara.setText(r, k, s.hucre(k));
        izgara.setText(r, kolon::OkulNo, s.okulNo);
    }
}

QList<QStringList> IsaretliSatirlar(const QList<BildirimSatiri>& satirlar)
{
    QList<QStringList> sonuc;
    for (const BildirimSatiri& s : satirlar) {
        if (!s.isaretli())
            continue;
        QStringList hucreler;
        // Cells keep their order, column 1 at index 0; okulNo is not passed on.
        for (const QString& h : s.hucreler)
            hucreler << h.trimmed();
        sonuc.append(hucreler);
    }
    return sonuc;
}

}  // namespace nuvri::isegiris
