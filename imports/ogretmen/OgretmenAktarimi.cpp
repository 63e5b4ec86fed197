/*
 * Turns the teachers and lessons of a timetable source into grid rows and writes ticked rows into
 * the year database. The listing functions only read, and they pass a failure of the source on as
 * nullopt. The writing functions skip unticked rows, find a teacher by first name and surname,
 * then update the row found or insert a new one. Each opens its transaction before the first row
 * and commits after the last, so the count is returned only for a completed write.
 */
#include "imports/ogretmen/OgretmenAktarimi.h"

namespace nuvri::ogretmen {

namespace {

const QString kKoordinator = QStringLiteral("KoordinatorBilgisi");

// Brings a pattern to exactly kSaklananSaat characters: one of 50 keeps its first 20, and 1101
// gets 16 blanks behind it.
QString yirmi(const QString& kalip)
{
    return kalip.trimmed().left(kSaklananSaat).leftJustified(kSaklananSaat, u' ');
}

// Finds a teacher's row by exact names. Should two rows share the names, the lowest rowid wins, so
// repeated calls settle on the same row.
std::optional<qint64> koordinatorSatiri(db::Database& yil, const QString& adi,
                                        const QString& soyadi)
{
    const QVariant id = yil.scalar(
        QStringLiteral("SELECT rowid FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = ? AND "
                       "KO_Ogretmen_Soyadi = ? ORDER BY rowid LIMIT 1"),
        {adi, soyadi});
    if (id.isNull() || !id.isValid())
        return std::nullopt;
    return id.toLongLong();
}

} // namespace

QStringList HaftalikKaliplar(const std::vector<LorvekDersi>& dersler)
{
    // Every period starts as 1 and a lesson turns it to 0. Weekday 3, period 5 sets
    // kaliplar[2][4]; a second lesson in that period changes nothing.
    QStringList kaliplar(7, QString(kKalipUzunlugu, u'1'));
    for (const LorvekDersi& d : dersler)
        if (d.gun >= 1 && d.gun <= 7 && d.saat >= 1 && d.saat <= kKalipUzunlugu)
            kaliplar[d.gun - 1][d.saat - 1] = u'0';
    return kaliplar;
}

bool KoordinatorVar(db::Database& yil, const QString& adi, const QString& soyadi)
{
    return koordinatorSatiri(yil, adi, soyadi).has_value();
}

std::optional<std::vector<HaftalikSaatSatiri>> HaftalikSaatleriListele(db::Database& yil,
                                                                        LorvekKaynagi& kaynak)
{
    const auto ogretmenler = kaynak.ogretmenler();
    if (!ogretmenler)
        return std::nullopt;
    std::vector<HaftalikSaatSatiri> sonuc;
    for (const LorvekOgretmeni& o : *ogretmenler) {
        // Checked before the lessons are fetched, so the source is not asked about teachers who
        // would be left out anyway.
        if (!KoordinatorVar(yil, o.adi, o.soyadi))
            continue;
        const auto dersler = kaynak.dersler(o.kod);
        // One failed fetch discards the whole listing, so the caller never takes a partial list
        // for a full one. An empty list, by contrast, means that no teacher matched.
        if (!dersler)
            return std::nullopt;
        sonuc.push_back({true, o.adi, o.soyadi, o.kod, HaftalikKaliplar(*dersler)});
    }
    return sonuc;
}

int HaftalikSaatleriYaz(db::Database& yil, const std::vector<HaftalikSaatSatiri>& satirlar)
{
    int yazilan = 0;
    db::Transaction islem(yil);
    for (const HaftalikSaatSatiri& s : satirlar) {
        if (!s.isaretli)
            continue;
        const QString adi = s.adi.trimmed();
        const QString soyadi = s.soyadi.trimmed();
        QVariantList kaliplar;
        // value() gives an empty text for a missing pattern, which becomes 20 blanks, so seven
        // values are always bound. Index 0 belongs to Program_Saati1 and index 6 to
        // Program_Saati7.
        for (int d = 0; d < 7; ++d)
            kaliplar << yirmi(s.kaliplar.value(d));
        const QVariant id = yil.scalar(
            QStringLiteral("SELECT rowid FROM OgretmenHaftalikZaman WHERE Ogretmen_Adi = ? AND "
                           "Ogretmen_Soyadi = ? ORDER BY rowid LIMIT 1"),
            {adi, soyadi});
        if (id.isNull() || !id.isValid()) {
            yil.execute(QStringLiteral("INSERT INTO OgretmenHaftalikZaman (Ogretmen_Adi, "
                                       "Ogretmen_Soyadi, Program_Saati1, Program_Saati2, "
                                       "Program_Saati3, Program_Saati4, Program_Saati5, "
                                       "Program_Saati6, Program_Saati7) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        QVariantList{adi, soyadi} + kaliplar);
        } else {
            // The bound values follow the question marks: seven patterns first, the rowid last.
            yil.execute(QStringLiteral("UPDATE OgretmenHaftalikZaman SET Program_Saati1 = ?, "
                                       "Program_Saati2 = ?, Program_Saati3 = ?, "
                                       "Program_Saati4 = ?, Program_Saati5 = ?, "
                                       "Program_Saati6 = ?, Program_Saati7 = ? WHERE rowid = ?"),
                        kaliplar + QVariantList{id});
        }
        ++yazilan;
    }
    islem.commit();
    return yazilan;
}

// Lists every teacher of the source, known or not, all ticked. The new mark is only the state at
// listing time.
std::optional<std::vector<LorvekOgretmenSatiri>> LorvekOgretmenleriListele(db::Database& yil,
                                                                          LorvekKaynagi& kaynak)
{
    const auto ogretmenler = kaynak.ogretmenler();
    if (!ogretmenler)
        return std::nullopt;
    std::vector<LorvekOgretmenSatiri> sonuc;
    for (const LorvekOgretmeni& o : *ogretmenler)
        sonuc.push_back({true, o.adi, o.soyadi, !KoordinatorVar(yil, o.adi, o.soyadi), o.eposta});
    return sonuc;
}

int LorvekOgretmenleriniYaz(db::Database& yil, const std::vector<LorvekOgretmenSatiri>& satirlar)
{
    int yazilan = 0;
    db::Transaction islem(yil);
    for (const LorvekOgretmenSatiri& s : satirlar) {
        if (!s.isaretli)
            continue;
        const QString adi = s.adi.trimmed();
        const QString soyadi = s.soyadi.trimmed();
        const QString eposta = s.eposta.trimmed();
        // Looked up again instead of relying on the row's yeni mark. A teacher who appears twice
        // among the ticked rows is therefore inserted once and then updated.
        if (const auto id = koordinatorSatiri(yil, adi, soyadi)) {
            // The e-mail is replaced even when the source has none. The WHERE on rowid keeps other
            // rows of the same name untouched.
            yil.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_Adi = ?, "
                                       "KO_Ogretmen_Soyadi = ?, KO_Ogretmen_EPosta = ? "
                                       "WHERE rowid = ?"),
                        {adi, soyadi, eposta, *id});
        } else {
            yil.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, "
                                       "KO_Ogretmen_Soyadi, KO_Ogretmen_EPosta, KO_Ogrenci_sayisi, "
                                       "KO_Toplam_Ogrenci, KO_ogretmen_bolum_adi, "
                                       "KO_ogretmen_dal_adi, KO_Ogretmen_CepTelefon, "
                                       "KO_Ogretmen_Semt) VALUES (?, ?, ?, 0, 0, '', '', '', '')"),
                        {adi, soyadi, eposta});
        }
        ++yazilan;
    }
    islem.commit();
    return yazilan;
}

// Works like LorvekOgretmenleriniYaz but writes the branch in place of the e-mail, and binds the
// names as they come, so any trimming is up to the caller.
int DevamOgretmenleriniYaz(db::Database& yil, const std::vector<DevamOgretmenSatiri>& satirlar)
{
    int yazilan = 0;
    db::Transaction islem(yil);
    for (const DevamOgretmenSatiri& s : satirlar) {
        if (!s.isaretli)
            continue;
        if (const auto id = koordinatorSatiri(yil, s.adi, s.soyadi)) {
            yil.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_Adi = ?, "
                                       "KO_Ogretmen_Soyadi = ?, KO_ogretmen_bolum_adi = ? "
                                       "WHERE rowid = ?"),
                        {s.adi, s.soyadi, s.brans, *id});
        } else {
            // The columns not named here get the table's own defaults, unlike the zeros and empty
            // texts LorvekOgretmenleriniYaz writes.
            yil.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, "
                                       "KO_Ogretmen_Soyadi, KO_ogretmen_bolum_adi) VALUES (?, ?, ?)"),
                        {s.adi, s.soyadi, s.brans});
        }
        ++yazilan;
    }
    islem.commit();
    return yazilan;
}

} // namespace nuvri::ogretmen
