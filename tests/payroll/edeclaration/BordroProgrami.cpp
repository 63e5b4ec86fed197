/*
 * Builds a small payroll data set on disk for tests: one shared SABIT.MDB in the root folder, plus
 * a BORDRO.MDB per unit and year beneath it. The order of calls matters: sabitYaz creates the
 * shared tables, birimEkle registers a unit there and creates its yearly tables, and the row
 * helpers then insert into those tables. No connection is kept between calls; each helper derives
 * the path from unit and year, opens the database and runs its statement. The inserts name no
 * columns, so the order of bound values must follow the CREATE TABLE text.
 */
#include "tests/payroll/edeclaration/BordroProgrami.h"

#include <QDir>

namespace nuvri::test {

namespace {

// Used for the first creation and for every later reopening, so Create mode has to keep the tables
// and rows already in the file.
db::Database ac(const QString& yol)
{
    return db::Database::open(yol, db::OpenMode::Create);
}

} // namespace

// Run once per folder: the CREATE TABLE statements have no IF NOT EXISTS, so they would clash with
// tables left by an earlier call.
void BordroProgrami::sabitYaz(bool vergiDairesiAlani)
{
    QDir().mkpath(m_klasor);
    db::Database vt = ac(QDir(m_klasor).filePath(QStringLiteral("SABIT.MDB")));
    // The flag decides the shape of BEYANNAME_SABIT through %1: true gives VERGI_DAIRESI_KODU and
    // BEYANNAME_KODU, false leaves BEYANNAME_KODU alone. The comma is part of the substituted
    // text, so both forms stay valid SQL.
    vt.executeScript(
        QStringLiteral(
            "CREATE TABLE BEYANNAME_SABIT (%1 BEYANNAME_KODU TEXT);"
            "CREATE TABLE SGK_BelgeTurleri (Kodu INTEGER, Tanimi TEXT);"
            "INSERT INTO SGK_BelgeTurleri VALUES (7, 'Çırak');"
            "INSERT INTO SGK_BelgeTurleri VALUES (1, 'Tüm Sigorta Kolları');"
            "INSERT INTO SGK_BelgeTurleri VALUES (2, 'Sosyal Güvenlik Destek Primi');"
            "CREATE TABLE PersonelTurleri (Kodu INTEGER, KanunNo TEXT, BelgeTuru INTEGER);"
            "INSERT INTO PersonelTurleri VALUES (2, '05510', 1);"
            "INSERT INTO PersonelTurleri VALUES (11, '00000', 2);"
            "CREATE TABLE Okullar (OkulNo TEXT, OkulAdi TEXT)")
            .arg(vergiDairesiAlani ? QStringLiteral("VERGI_DAIRESI_KODU TEXT,") : QString()));
}

// Unit "100" and year 2024 give 100/2024/BORDRO.MDB under m_klasor. This only builds the path;
// birimEkle creates the directories.
QString BordroProgrami::birimYolu(const QString& no, int yil) const
{
    return QDir(m_klasor).filePath(no + u'/' + QString::number(yil) +
                                   QStringLiteral("/BORDRO.MDB"));
}

void BordroProgrami::birimEkle(const QString& no, const QString& ad, int yil)
{
    // Okullar has no unique key, so calling this again for a second year of the same unit adds a
    // second row with the same number.
    ac(QDir(m_klasor).filePath(QStringLiteral("SABIT.MDB")))
        .execute(QStringLiteral("INSERT INTO Okullar VALUES (?, ?)"), {no, ad});
    // Year 0 registers the unit without any yearly database, so the row helpers have no tables to
    // write to for it.
    if (yil == 0)
        return;
    // The directories must exist before the database is opened inside them.
    QDir().mkpath(QDir(m_klasor).filePath(no + u'/' + QString::number(yil)));
    // Personel_Kistel copies the columns of Personel_Aylik_Hesap, and WHERE 0 keeps it empty.
    // Ekders_Hesaplari uses other column names but the same 14 positions, which lets aylik fill
    // all three tables. Changing one layout means changing the others and that insert.
    ac(birimYolu(no, yil))
        .executeScript(QStringLiteral(
            "CREATE TABLE Sabit_Bilgiler (Sb_Ay INTEGER, Sb_SSK_Isyeri_Sicil_No TEXT, "
            "Sb_SSKAylikHesapla BOOLEAN);"
            "CREATE TABLE Ekders_Donemleri (Ay INTEGER, HesaplamaAyriAyri INTEGER);"
            "CREATE TABLE Sabit_Fark_Bilgileri (Sb_Ay INTEGER, Sb_Fark_Ay INTEGER, "
            "Sb_Fark_Aciklama TEXT);"
            "CREATE TABLE Personel_Genel (Per_Ay INTEGER, Per_Ucretli INTEGER, Per_Sira_No "
            "INTEGER, "
            "Per_Kadro_Durumu TEXT, Per_Kurulusa_Ilk_Giris_Tarihi DATETIME, Per_Islem_Tarihi "
            "DATETIME, "
            "Per_TckimlikNo TEXT, Per_Ad TEXT, Per_Soyad TEXT, Per_Sakatlik_Derece TEXT, "
            "Per_SSK_Sicil_No TEXT, "
            "Per_ISKUR_MeslekKodu TEXT);"
            "CREATE TABLE Personel_Aylik_Hesap (Per_Ay INTEGER, Per_Sira_No INTEGER, "
            "Per_Sozlesme_Tutari CURRENCY, "
            "Per_DamgaVergisiMatrahi CURRENCY, Per_DamgaVergisi CURRENCY, Per_VergiIadesi "
            "CURRENCY, "
            "Per_GelirVergisi CURRENCY, Per_AylikGVmatrahi CURRENCY, Per_Emekli_Matrah CURRENCY, "
            "Per_SskGun INTEGER, "
            "Per_EksikGun INTEGER, Per_EksikGunNedeni TEXT, Per_IstirahatSuresindeCalismadi TEXT, "
            "Per_IstenCikisNedeni TEXT);"
            "CREATE TABLE Personel_Kistel AS SELECT * FROM Personel_Aylik_Hesap WHERE 0;"
            "CREATE TABLE Ekders_Hesaplari (Per_Ay INTEGER, Per_Sira_No INTEGER, UcretToplami "
            "CURRENCY, "
            "DamgaVergisiMatrahi CURRENCY, DamgaVergisi CURRENCY, AsgariGecimIndirimi CURRENCY, "
            "GelirVergisi CURRENCY, "
            "GelirVergisiMatrahi CURRENCY, SGK_Matrahi CURRENCY, SGK_Gunu INTEGER, SGK_EksikGun "
            "INTEGER, "
            "SGK_EksikGunNedeni TEXT, SGK_IstirahatSuresindeCalismadi TEXT, SGK_IstenCikisNedeni "
            "TEXT);"
            "CREATE TABLE Personel_FazlaMesai (Per_Ay INTEGER, Per_No INTEGER, toplamUcret "
            "CURRENCY, "
            "damgaVergisi CURRENCY, gelirVergisi CURRENCY, vergiMatrahi CURRENCY);"
            "CREATE TABLE Personel_Egitim_Odenegi (Per_Sira_No INTEGER, Per_Tutar CURRENCY, "
            "Per_DamgaVergisiTutari CURRENCY)"));
}

db::Database BordroProgrami::baglanti(const QString& birim, int yil) const
{
    return ac(birimYolu(birim, yil));
}

// Values in p bind to the question marks in order, so their count must match the placeholders in
// komut.
void BordroProgrami::sql(const QString& birim, int yil, const QString& komut, const QVariantList& p)
{
    ac(birimYolu(birim, yil)).execute(komut, p);
}

void BordroProgrami::sabitAy(const QString& birim, int yil, int ay, const QString& sicilNo,
                             bool aylikHesapla)
{
    sql(birim, yil, QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (?, ?, ?)"),
        {ay, sicilNo, aylikHesapla ? 1 : 0});
}

void BordroProgrami::ekDersDonemi(const QString& birim, int yil, int ay, int ayri)
{
    sql(birim, yil, QStringLiteral("INSERT INTO Ekders_Donemleri VALUES (?, ?)"), {ay, ayri});
}

void BordroProgrami::farkAyi(const QString& birim, int yil, int ay, int farkAyi,
                             const QString& aciklama)
{
    sql(birim, yil, QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri VALUES (?, ?, ?)"),
        {ay, farkAyi, aciklama});
}

void BordroProgrami::personel(const QString& birim, int yil, const BordroPersoneli& p)
{
    // Empty dates are stored as NULL rather than as empty text; only the two date columns get this
    // treatment.
    const auto bosNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    sql(birim, yil,
        QStringLiteral("INSERT INTO Personel_Genel VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.ay, p.tur, p.siraNo, p.durum, bosNull(p.ilkGiris), bosNull(p.islemTarihi), p.tc, p.ad,
         p.soyad, p.sakatlik, p.sskNo, p.meslek});
}

// A table name cannot be a bound parameter, so tablo is joined into the statement. It must name a
// table with the shared 14-column layout.
void BordroProgrami::aylik(const QString& birim, int yil, const QString& tablo, int ay, int sira,
                           const BordroTutari& t)
{
    sql(birim, yil,
        QStringLiteral("INSERT INTO ") + tablo +
            QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ay, sira, t.brut, t.damgaMatrahi, t.damgaVergisi, t.agi, t.gelirVergisi, t.vergiMatrahi,
         t.sgkMatrahi, t.gun, t.eksikGun, t.eksikGunNedeni, t.istirahat, t.cikisNedeni});
}

void BordroProgrami::ekDers(const QString& birim, int yil, int ay, int sira, const BordroTutari& t)
{
    aylik(birim, yil, QStringLiteral("Ekders_Hesaplari"), ay, sira, t);
}

// The sira argument lands in Per_No here, while the other tables call that column Per_Sira_No.
void BordroProgrami::fazlaMesai(const QString& birim, int yil, int ay, int sira, double ucret,
                                double damga, double gelir, double matrah)
{
    sql(birim, yil, QStringLiteral("INSERT INTO Personel_FazlaMesai VALUES (?, ?, ?, ?, ?, ?)"),
        {ay, sira, ucret, damga, gelir, matrah});
}

// This table has no month column, so a row belongs to the whole year's database.
void BordroProgrami::egitimOdenegi(const QString& birim, int yil, int sira, double tutar,
                                   double damga)
{
    sql(birim, yil, QStringLiteral("INSERT INTO Personel_Egitim_Odenegi VALUES (?, ?, ?)"),
        {sira, tutar, damga});
}

} // namespace nuvri::test
