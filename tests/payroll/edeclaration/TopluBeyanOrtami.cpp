/*
 * Builds a small world on disk for tests of the combined declaration: an institution database with
 * two schools, a year database for each, and on request the separate payroll program's folder with
 * two units. SetUp prepares the session and the schools; a test then adds classes, students, SGK
 * rows and units through the helpers, which write plain SQL. secim() comes last, since it lists
 * what is on disk at that moment and ticks all of it. The session and the declaration data are
 * global, so TearDown resets both.
 */
#include "tests/payroll/edeclaration/TopluBeyanOrtami.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/BeyannameSabitleri.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace nuvri::test {

void TopluBeyanTesti::SetUp()
{
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(QDir(m_klasor.path()).filePath(QStringLiteral("nuvri")));
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gIslemYili = 2025;
    o.gIslemAyi = 1;
    o.gKullaniciAdi = QStringLiteral("mudur");
    o.gYazmaHakki = true;
    // The institution database has to exist before okulEkle, which opens it to add the school. Its
    // path depends on the working context set up above.
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    m_bordro = BordroProgrami(QDir(m_klasor.path()).filePath(QStringLiteral("bordro")));
    okulEkle(QStringLiteral("1"), QStringLiteral("ATATÜRK MTAL"));
    // The first school takes the defaults of TopluOkulAyari; the second gets its own registration,
    // agent number and occupation code, so rows of the two can be told apart.
    okulEkle(QStringLiteral("2"), QStringLiteral("CUMHURİYET MEM"),
             {QStringLiteral("23456010109876543034"), QStringLiteral("012"), 0, 0,
              QStringLiteral("7212.05")});
}

void TopluBeyanTesti::TearDown()
{
    // Connections are closed before the session is cleared and while the temporary folder still
    // exists.
    TumVeritabanlariniKapat();
    gBeyanname() = BeyannameBilgisi{};
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

QString TopluBeyanTesti::nuvriDizini() const
{
    return oturum().gProgramYolu;
}

// Registers the school in the institution database, then creates its year database with one
// settings row and the minimum wages. The number goes in as text there and as an integer in
// SB_Okul_Kodu, so it has to be numeric.
void TopluBeyanTesti::okulEkle(const QString& no, const QString& ad, const TopluOkulAyari& a)
{
    db::Database kurum = db::Database::open(KurumVeritabaniYolu());
    kurum.execute(
        QStringLiteral(
            "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, '2024-2025')"),
        {no, ad});
    const QString yol = YilVeritabaniYolu(no, QStringLiteral("2024-2025"));
    schema::YeniYilVeritabani(yol);
    db::Database vt = db::Database::open(yol);
    // Clears whatever the new database came with, so the row inserted next is the single settings
    // row.
    vt.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    vt.execute(
        QStringLiteral(
            "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Kurum_Numarasi, SB_IsyeriAraciNo, "
            "SB_CALISMA_ARALIGI, SB_Sgk_Tescil_Turu, SB_MeslekKodu) VALUES (?, ?, ?, ?, ?, ?)"),
        {no.toInt(), a.sicil, a.araci, a.calismaAraligi, a.tescilTuru, a.meslek});
    vt.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    QDate ay(2024, 9, 1);
    // Fourteen months from September 2024 reach October 2025, past the end of the school year, at
    // the same wage throughout.
    for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1))
        vt.execute(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                                  "AsgariUcret_AyKodu, "
                                  "AsgariUcret_Tutar) VALUES (?, ?, ?, 17002.12)"),
                   {sira, ay.year(), ay.month()});
}

// Runs one statement against the school's 2024-2025 database, which okulEkle must have created.
void TopluBeyanTesti::okulSql(const QString& no, const QString& komut, const QVariantList& p)
{
    db::Database::open(YilVeritabaniYolu(no, QStringLiteral("2024-2025"))).execute(komut, p);
}

void TopluBeyanTesti::sinif(const QString& okul, const QString& kod, int kol)
{
    okulSql(okul,
            QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES (?, ?)"),
            {kod, kol});
}

void TopluBeyanTesti::ogrenci(const QString& okul, const TopluOgrenci& o)
{
    okulSql(
        okul,
        QStringLiteral(
            "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, "
            "check_ktr, Ogr_SigortaYatmayacak, ogr_ssk_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {o.numara, o.ad, o.soyad, o.sinif, o.tc, o.ktr, o.sigortaYok, o.sskNo});
}

// Writes just the monthly row. The student's number and TC number are copied from o, so the same o
// should go to ogrenci() for the two tables to match.
void TopluBeyanTesti::sgk(const QString& okul, const TopluOgrenci& o, int yil, int ay,
                          const TopluSgkSatiri& s)
{
    okulSql(okul,
            QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, AYLIK_UCRET, SGK_GUNU, EKSIK_GUN_SAYISI, "
                "EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, ISTIRAHAT_SURESINDE_CALISMADI) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {o.numara, o.tc, yil, ay, s.isletme, s.giris, s.cikis, s.ucret, s.gun, s.eksik,
             s.eksikNeden, s.cikisNeden, s.istirahat});
}

// sabitYaz comes first, because birimEkle adds to the unit list inside SABIT.MDB.
void TopluBeyanTesti::birimleriKur()
{
    m_bordro.sabitYaz();
    m_bordro.birimEkle(QStringLiteral("1"), QStringLiteral("MERKEZ"), 2025);
    m_bordro.birimEkle(QStringLiteral("2"), QStringLiteral("EK BİNA"), 2025);
    m_bordro.sabitAy(QStringLiteral("1"), 2025, 1, QStringLiteral("28519010101122334034"));
    m_bordro.sabitAy(QStringLiteral("2"), 2025, 1, QStringLiteral("28519010105566778034"));
}

TopluBeyanSecimi TopluBeyanTesti::secim() const
{
    TopluBeyanSecimi s;
    s.nuvri = true;
    s.bordro = true;
    s.nuvriDizini = nuvriDizini();
    s.bordroDizini = m_bordro.klasor();
    s.dersYili = QStringLiteral("2024-2025");
    // 2024 is the first year of the school year 2024-2025.
    s.okullar = OkullariListele(s.nuvriDizini, s.dersYili, 2024).okullar;
    for (TopluKurumSatiri& o : s.okullar)
        o.isaretli = true;
    s.belgeTurleri = VarsayilanOgrenciBelgeTurleri();
    s.personelTurleri = VarsayilanPersonelTurleri();
    QList<int> kodlar;
    for (const PersonelTuru& t : s.personelTurleri)
        kodlar << t.kod;
    const BordroListesi birimler = BordroBirimleriniListele(s.bordroDizini, 2025, 1, kodlar);
    s.birimler = birimler.birimler;
    for (TopluKurumSatiri& b : s.birimler)
        b.isaretli = true;
    // Matched by position: the units were listed with the codes in the order of s.personelTurleri.
    // If the answer is shorter, the remaining types keep their default law number and document
    // type.
    for (int i = 0; i < s.personelTurleri.size() && i < birimler.personelTurleri.size(); ++i) {
        s.personelTurleri[i].kanun = birimler.personelTurleri.at(i).kanunNo;
        s.personelTurleri[i].belgeTuruGirisi = birimler.personelTurleri.at(i).belgeTuruGirisi;
    }
    s.odemeler.maas = true;
    s.yil = 2025;
    s.ay = 1;
    return s;
}

// A snapshot of path and content. Comparing two of them shows changed, added and removed files;
// hidden ones are included.
QMap<QString, QByteArray> TopluBeyanTesti::bordroDosyalari() const
{
    QMap<QString, QByteArray> dosyalar;
    QDirIterator it(m_bordro.klasor(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        dosyalar.insert(yol, f.readAll());
    }
    return dosyalar;
}

} // namespace nuvri::test
