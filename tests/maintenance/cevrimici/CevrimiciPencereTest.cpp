// The send window and the list, download and delete window against the service's stand-in.
#include "tests/maintenance/cevrimici/CevrimiciTestOrtami.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/cevrimici/CevrimiciYedek.h"
#include "maintenance/cevrimici/frmReceiveCalismaFromKemru.h"
#include "maintenance/cevrimici/frmSendCalismaToKemru.h"
#include "tests/platform/db/BaskaKopya.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Finds a child by type and object name. A missing one is reported by its name here, before the
// caller uses the pointer; EXPECT is needed because ASSERT cannot leave a function that returns a
// value.
template <typename T>
T* bul(QWidget& w, const char* ad)
{
    T* c = w.findChild<T*>(QString::fromLatin1(ad));
    EXPECT_NE(c, nullptr) << ad;
    return c;
}

// Counts over the whole request log it is given, so a test that is after a single step compares
// with a count taken before that step.
int yontemSayisi(const QList<QJsonObject>& istekler, const QString& yontem)
{
    int n = 0;
    for (const QJsonObject& i : istekler)
        n += i.value(QStringLiteral("method")).toString() == yontem;
    return n;
}

// Every file kept below "Yedek/GeriAlmaOncesi", relative to that folder.
QMap<QString, QByteArray> saklananlar(const QString& kok)
{
    QMap<QString, QByteArray> s;
    const QString klasor = kok + QStringLiteral("/Yedek/GeriAlmaOncesi");
    QDirIterator it(klasor, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        // The first path part, the folder of one particular download, is cut off:
        // "<folder>/Data/OG32024.MDB" becomes "Data/OG32024.MDB". Two downloads that kept the same
        // file therefore fall together under one key.
        s.insert(QDir(klasor).relativeFilePath(yol).section(u'/', 1), dosyaOku(yol));
    }
    return s;
}

}  // namespace

// Adds the steps of a user at the two windows to the service fixture. The helpers leave the checks
// to the tests, apart from reporting a widget that is not found.
class CevrimiciPencereTesti : public CevrimiciTesti {
protected:
    // The window shown and its list read, as at its first activation.
    void listele(frmReceiveCalismaFromKemru& w)
    {
        w.show();
        // show() can return before the activation is handled. Running the pending events lets the
        // window ask the service, so callers find the rows and the first message in place.
        QCoreApplication::processEvents();
    }
    // Sets the text only and presses no key; the windows here react to the changed text and to
    // their buttons.
    void sifreYaz(QWidget& w, const QString& sifre) { bul<QLineEdit>(w, "txtSifre")->setText(sifre); }
    // The window shown and listed, the password typed, the download clicked and its question
    // answered Yes.
    void indir(frmReceiveCalismaFromKemru& w, const QString& sifre)
    {
        listele(w);
        sifreYaz(w, sifre);
        // Queued before the click, because the question is asked and answered while click() is
        // still running.
        m_diyalog.queueAnswer(ui::Answer::Yes);
        bul<QPushButton>(w, "cmdKaydet")->click();
    }
    // The service's first stored work holds these bytes instead of its archive.
    void veriyiKoy(const QJsonObject& saklanan, const QByteArray& bayt) const
    {
        // JSON values are copies, so a change inside does not reach the outer object. The work is
        // put back into its list, the list into the object, and the whole is written. At least one
        // work must be stored already.
        const QString okulKodu = saklanan.keys().value(0);
        QJsonObject c = saklanan;
        QJsonArray liste = c.value(okulKodu).toArray();
        QJsonObject is = liste.at(0).toObject();
        is.insert(QStringLiteral("data"), QString::fromLatin1(bayt.toBase64()));
        liste.replace(0, is);
        c.insert(okulKodu, liste);
        calismalariYaz(c);
    }
};

TEST_F(CevrimiciPencereTesti, SendButtonNeedsConsentAndAPasswordAndSends)
{
    frmSendCalismaToKemru w;
    w.show();
    EXPECT_EQ(bul<QLabel>(w, "LblCalismaNo")->text(), QStringLiteral("3"));
    // The name is made of the school number and the first year: school 3 in 2024 gives YDK32024,
    // and school 33 gives YDK332024.
    EXPECT_EQ(bul<QLabel>(w, "LblCalismaAdi")->text(), QStringLiteral("YDK32024"));
    auto* dugme = bul<QPushButton>(w, "cmdKaydet");
    auto* onay = bul<QCheckBox>(w, "chkOnay");
    EXPECT_FALSE(dugme->isEnabled());
    // The rows run in order on one window, each starting from the state the last one left. Blanks
    // alone do not count as a password, and consent alone is not enough.
    const struct {
        bool onay;
        const char* sifre;
        bool etkin;
    } durumlar[] = {{false, "abc", false}, {true, "", false}, {true, "   ", false}, {true, "abc", true}, {false, "", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sifre);
        // A click toggles the box, so it is made only where the state differs: at the second row,
        // which ticks it, and at the last, which clears it.
        if (onay->isChecked() != d.onay)
            onay->click();
        sifreYaz(w, QString::fromLatin1(d.sifre));
        EXPECT_EQ(dugme->isEnabled(), d.etkin);
    }
    EXPECT_EQ(bul<QLineEdit>(w, "txtSifre")->maxLength(), 10);

    // The last row left the box cleared, so a single click gives consent.
    onay->click();
    sifreYaz(w, QStringLiteral("abc"));
    dugme->click();
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Bilgileriniz internet üzerine gönderilmiştir."));
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Information);
    EXPECT_FALSE(bul<QFrame>(w, "fraSend")->isVisible());
    // One request in all: nothing was sent while the states were being tried.
    EXPECT_EQ(yontemSayisi(istekler(), QStringLiteral("ReceiveDataFromUser")), 1);

    // The entries are used up one per request, so this one breaks the connection of the next send.
    // The window must report that as an error and not as a success.
    arizalar(QJsonArray{QJsonObject{{QStringLiteral("drop"), true}}});
    dugme->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("Error:")));
}

TEST_F(CevrimiciPencereTesti, TheListShowsTheWorksButNeverTheirPasswords)
{
    {
        // The block destroys this window before works are stored and a second window is opened.
        frmReceiveCalismaFromKemru w;
        listele(w);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Internet üzerine yüklenmiş data bulunamadı."));
        EXPECT_EQ(bul<QTableWidget>(w, "vaSpread1")->rowCount(), 0);
        // With a password typed, the empty list is the only thing left that can keep the buttons
        // disabled.
        sifreYaz(w, QStringLiteral("abc"));
        EXPECT_FALSE(bul<QPushButton>(w, "cmdKaydet")->isEnabled());
        EXPECT_FALSE(bul<QPushButton>(w, "cmdSil")->isEnabled());
    }
    ASSERT_TRUE(CalismaGonder(QStringLiteral("Sır'9")).basarili);
    // The work is sent under the session's school number, so changing it stores a second work. It
    // is set back before the window opens.
    oturum().gOkulNo = QStringLiteral("33");
    ASSERT_TRUE(CalismaGonder(QStringLiteral("baska33")).basarili);
    oturum().gOkulNo = QStringLiteral("3");

    // The first window's message is dropped, so the count below covers only the new window.
    m_diyalog.clear();
    frmReceiveCalismaFromKemru w;
    listele(w);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("İnternete gönderirken girdiğiniz şifreyi kullanarak bilgilerinizi geriye yükleyebilirsiniz."));
    auto* liste = bul<QTableWidget>(w, "vaSpread1");
    ASSERT_EQ(liste->rowCount(), 2);
    EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(liste->item(0, 2)->text(), QStringLiteral("YDK32024"));
    EXPECT_EQ(liste->item(1, 2)->text(), QStringLiteral("YDK332024"));
    EXPECT_TRUE(liste->isColumnHidden(3));
    // Every column is read, the hidden one too, since hiding a column does not remove its text.
    // Cells without an item are passed over.
    for (int r = 0; r < liste->rowCount(); ++r)
        for (int c = 0; c < liste->columnCount(); ++c)
            if (const QTableWidgetItem* i = liste->item(r, c))
                EXPECT_FALSE(i->text().contains(QStringLiteral("Sır")) || i->text().contains(QStringLiteral("baska33")));
    for (const QLabel* l : w.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("Sır")));
    EXPECT_TRUE(bul<QLineEdit>(w, "txtSifre")->text().isEmpty());
    EXPECT_FALSE(bul<QLabel>(w, "lblMesaj")->isVisible());
}

TEST_F(CevrimiciPencereTesti, DownloadReplacesTheFilesAndKeepsTheOldOnes)
{
    // An apostrophe in the password: sent as a double quote, typed again as an apostrophe.
    ASSERT_TRUE(CalismaGonder(QStringLiteral("k'1")).basarili);
    // The state that was sent. After it one database is changed and another removed, so the
    // download has one file to replace and one to create.
    const auto gonderilen = veriDosyalari();
    veritabaniYaz(QStringLiteral("OG32024.MDB"), QStringLiteral("sonradan değişti"));
    const QByteArray degismis = dosyaOku(veri(QStringLiteral("OG32024.MDB")));
    QFile::remove(veri(QStringLiteral("DV32024.mdb")));

    m_diyalog.clear();
    frmReceiveCalismaFromKemru w;
    listele(w);
    sifreYaz(w, QStringLiteral("k'1"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    bul<QPushButton>(w, "cmdKaydet")->click();

    const auto& m = m_diyalog.messages();
    // The list's notice comes first, the question second and the closing notice third, which is
    // why the checks below start at index 1.
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[1].message.title, QStringLiteral("!!!! DİKKAT !!!!"));
    EXPECT_EQ(m[1].message.text,
              QStringLiteral("(3) İZMİR ÇINAR MESLEKİ VE TEKNİK ANADOLU LİSESİ\n\nOKULUNDA ÇALIŞMAKTASINIZ.\n\n"
                             "BU OKULA AİT BİLGİLERİN YERİNE,\n\nİNTERNET ÜZERİNDEN ALINAN BİLGİLER YAZILACAKTIR.\n\n\n"
                             "DEVAM ETMEK İSTEDİĞİNİZDEN EMİN MİSİNİZ ?"));
    // The second button is the default, so pressing Return without reading does not choose the
    // first.
    EXPECT_EQ(m[1].message.defaultButton, 2);
    EXPECT_EQ(m[2].message.text, QStringLiteral("Bilgileriniz İnternet'den indirilmiştir. Bilgilerinizin yüklenebilmesi için "
                                                "program kapatılıp tekrar açılmalıdır."));
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // The marks of the time of sending are back, in place of the later change.
    EXPECT_EQ(isaret(veri(QStringLiteral("OG32024.MDB"))), QStringLiteral("yıl"));
    EXPECT_EQ(isaret(veri(QStringLiteral("DV32024.mdb"))), QStringLiteral("devam"));
    // One file only: the other database had been removed, so there was no old copy to keep. The
    // kept bytes are those from just before the download.
    EXPECT_EQ(saklananlar(kok()), (QMap<QString, QByteArray>{{QStringLiteral("Data/OG32024.MDB"), degismis}}));
    // Files of other schools and years stay; the download leaves nothing behind.
    EXPECT_EQ(dosyaOku(veri(QStringLiteral("OG32023.MDB"))), gonderilen.value(QStringLiteral("OG32023.MDB")));
    EXPECT_EQ(veriDosyalari().keys(), gonderilen.keys());
    // Hidden folders are included, so a working folder left from the unpacking would show here.
    EXPECT_TRUE(QDir(kok() + QStringLiteral("/Data")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // At once again: the files the first download wrote are kept beside the first ones.
    const QByteArray indirilen = dosyaOku(veri(QStringLiteral("OG32024.MDB")));
    frmReceiveCalismaFromKemru w2;
    listele(w2);
    sifreYaz(w2, QStringLiteral("k'1"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    bul<QPushButton>(w2, "cmdKaydet")->click();
    EXPECT_EQ(w2.result(), QDialog::Accepted);
    QList<QByteArray> saklanan;
    // The folder is walked directly, since saklananlar would fold the two kept copies of this
    // database into one entry.
    QDirIterator it(kok() + QStringLiteral("/Yedek/GeriAlmaOncesi"), {QStringLiteral("OG32024.MDB")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        saklanan << dosyaOku(it.next());
    // Two copies, each with its own content: the second download neither overwrote nor dropped
    // what the first one had kept.
    EXPECT_EQ(saklanan.size(), 2);
    EXPECT_TRUE(saklanan.contains(degismis));
    EXPECT_TRUE(saklanan.contains(indirilen));
}

// The work's files are unpacked as new files (0644 under a umask of 022): each downloaded
// database takes the mode and group of the one it replaces, which is kept with its own.
TEST_F(CevrimiciPencereTesti, DownloadedFilesAreAsPrivateAsTheFilesTheyReplace)
{
    ASSERT_TRUE(CalismaGonder(QStringLiteral("k1")).basarili);
    const QStringList dosyalar = {QStringLiteral("OG32024.MDB"), QStringLiteral("DV32024.mdb")};
    // Fixes the mode that new files get, so the result does not depend on the shell that runs the
    // tests.
    const UmaskKapsami maske(022);
    for (const KipVeGrup& once : OzelVeGrubunKipleri()) {
        SCOPED_TRACE(testing::PrintToString(once));
        // Set again for each pass, because the files were replaced by the pass before.
        for (const QString& d : dosyalar)
            KipVeGrupVer(veri(d), once);
        const QString saklananlar = kok() + QStringLiteral("/Yedek/GeriAlmaOncesi");
        // Emptied for each pass, so that exactly one folder is found below and it belongs to this
        // download.
        QDir(saklananlar).removeRecursively();
        m_diyalog.clear();
        frmReceiveCalismaFromKemru w;
        indir(w, QStringLiteral("k1"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
        const QStringList klasorler = QDir(saklananlar).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(klasorler.size(), 1);
        for (const QString& d : dosyalar) {
            // Both sides are checked: the new file under the old name and the old file in the kept
            // folder must each have the mode and group set before.
            EXPECT_EQ(DosyaKipVeGrubu(veri(d)), once) << d.toStdString();
            EXPECT_EQ(DosyaKipVeGrubu(saklananlar + u'/' + klasorler[0] + QStringLiteral("/Data/") + d), once)
                << "kept " << d.toStdString();
        }
    }
}

TEST_F(CevrimiciPencereTesti, ADownloadWaitsForEveryOtherCopyToCloseTheDatabases)
{
    ASSERT_TRUE(CalismaGonder(QStringLiteral("k1")).basarili);
    veritabaniYaz(QStringLiteral("OG32024.MDB"), QStringLiteral("sonradan değişti"));
    // Another computer of the shared folder works in the year database.
    test::BaskaKopya kopya(QStringLiteral("acik"), veri(QStringLiteral("OG32024.MDB")));
    // Waiting for this line makes sure the other process has the database open before the download
    // is tried. The changed content was written earlier, while nobody held the file.
    ASSERT_EQ(kopya.satir(), QStringLiteral("acik"));
    // Taken after the other copy has opened the database, so the comparison covers only what the
    // download does.
    const auto once = veriDosyalari();

    m_diyalog.clear();
    frmReceiveCalismaFromKemru w;
    indir(w, QStringLiteral("k1"));
    const QString mesaj = m_diyalog.lastMessage().message.text;
    // The refusal names the file, so the user knows which database has to be closed elsewhere.
    EXPECT_TRUE(mesaj.startsWith(BaskaYerdeAcikDosyaMetni())) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("OG32024.MDB"))) << mesaj.toStdString();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(veriDosyalari(), once);
    // Refused before anything was moved: not even a kept copy was made.
    EXPECT_TRUE(saklananlar(kok()).isEmpty());

    // Closed there, the download replaces it.
    kopya.birak();
    // The same window is used again. List and password are still there, and only the question
    // needs a new answer.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    bul<QPushButton>(w, "cmdKaydet")->click();
    EXPECT_EQ(w.result(), QDialog::Accepted) << m_diyalog.lastMessage().message.text.toStdString();
    EXPECT_EQ(isaret(veri(QStringLiteral("OG32024.MDB"))), QStringLiteral("yıl"));
}

TEST_F(CevrimiciPencereTesti, WrongPasswordOrNoWriteRightPostsNothing)
{
    ASSERT_TRUE(CalismaGonder(QStringLiteral("dogru")).basarili);
    // The first row differs from the stored password only in the case of one letter. The second
    // has the right password but no right to write, so each refusal is seen by itself.
    const struct {
        const char* sifre;
        bool yazmaHakki;
        QString mesaj;
    } durumlar[] = {
        {"Dogru", true, QStringLiteral("Girdiğiniz Şifre İnternet'e gönderirken kullandığınız şifreden farklıdır.")},
        {"dogru", false, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sifre);
        oturum().gYazmaHakki = d.yazmaHakki;
        frmReceiveCalismaFromKemru w;
        listele(w);
        sifreYaz(w, QString::fromLatin1(d.sifre));
        // Cleared after the listing, so the first message below comes from the click and not from
        // the list.
        m_diyalog.clear();
        m_diyalog.queueAnswer(ui::Answer::Yes);
        const auto once = veriDosyalari();
        bul<QPushButton>(w, "cmdKaydet")->click();
        ASSERT_FALSE(m_diyalog.messages().isEmpty());
        EXPECT_EQ(m_diyalog.messages().first().message.text, d.mesaj);
        // The refusal comes before the service is asked for the data, so neither row leaves a
        // download request in the log.
        EXPECT_EQ(yontemSayisi(istekler(), QStringLiteral("SendDataToUser")), 0);
        EXPECT_EQ(veriDosyalari(), once);
        // Delete is tried only in the row with the wrong password. It must send no request either.
        if (d.yazmaHakki) {
            bul<QPushButton>(w, "cmdSil")->click();
            EXPECT_EQ(yontemSayisi(istekler(), QStringLiteral("DeleteUserData")), 0);
        }
    }
}

TEST_F(CevrimiciPencereTesti, AnotherSchoolsWorkIsNamedBeforeItsFilesAreReplaced)
{
    // The work is sent as school 5, and that school's file is then changed, so that sent and local
    // content differ. Only after that does the session go back to school 3.
    oturum().gOkulNo = QStringLiteral("5");
    veritabaniYaz(QStringLiteral("OG52024.MDB"), QStringLiteral("okul 5"));
    ASSERT_TRUE(CalismaGonder(QStringLiteral("bes")).basarili);
    veritabaniYaz(QStringLiteral("OG52024.MDB"), QStringLiteral("okul 5, sonra"));
    const QByteArray yerel = dosyaOku(veri(QStringLiteral("OG52024.MDB")));
    oturum().gOkulNo = QStringLiteral("3");
    // The school's code at the service is the installation's; both schools share it.

    for (const ui::Answer cevap : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(cevap == ui::Answer::Yes ? "yes" : "no");
        const auto once = veriDosyalari();
        m_diyalog.clear();
        frmReceiveCalismaFromKemru w;
        listele(w);
        ASSERT_EQ(bul<QTableWidget>(w, "vaSpread1")->rowCount(), 1);
        sifreYaz(w, QStringLiteral("bes"));
        // Two questions are asked in turn. The first, on replacing the data, gets Yes both times;
        // the second, which names the other school's file, gets the answer under test.
        m_diyalog.queueAnswer(ui::Answer::Yes);
        m_diyalog.queueAnswer(cevap);
        bul<QPushButton>(w, "cmdKaydet")->click();
        // Index 0 is the list's notice and index 1 the first question, so the one naming the file
        // stands at index 2. Fewer messages would make that index invalid, hence the ASSERT.
        ASSERT_GE(m_diyalog.messages().size(), 3);
        const QString soru = m_diyalog.messages()[2].message.text;
        EXPECT_TRUE(soru.contains(QStringLiteral("OG52024.MDB  (5 nolu okul, 2024-2025)"))) << soru.toStdString();
        EXPECT_EQ(m_diyalog.messages()[2].message.defaultButton, 2);
        if (cevap == ui::Answer::No) {
            // No message follows a No: the window just stops.
            EXPECT_EQ(m_diyalog.messages().size(), 3);
            EXPECT_EQ(veriDosyalari(), once);
            EXPECT_TRUE(saklananlar(kok()).isEmpty());
        } else {
            EXPECT_EQ(isaret(veri(QStringLiteral("OG52024.MDB"))), QStringLiteral("okul 5"));
            EXPECT_EQ(saklananlar(kok()), (QMap<QString, QByteArray>{{QStringLiteral("Data/OG52024.MDB"), yerel}}));
            // The file of the session's own school stays as it was, since the work holds only
            // school 5's.
            EXPECT_EQ(dosyaOku(veri(QStringLiteral("OG32024.MDB"))), once.value(QStringLiteral("OG32024.MDB")));
        }
    }
}

TEST_F(CevrimiciPencereTesti, AWorkThatCannotBeReadWhollyReplacesNothing)
{
    ASSERT_TRUE(CalismaGonder(QStringLiteral("abc")).basarili);
    // The sound state of the store, written back before each case so that one case's damage does
    // not reach the next.
    const QJsonObject saklanan = calismalar();
    const QString okulKodu = saklanan.keys().value(0);
    QByteArray bozuk = QByteArray::fromBase64(
        saklanan.value(okulKodu).toArray().at(0).toObject().value(QStringLiteral("data")).toString().toLatin1());
    // XOR with a value other than zero always changes the byte, so the archive is surely damaged
    // while its length stays the same.
    bozuk[bozuk.size() / 2] = char(bozuk[bozuk.size() / 2] ^ 0x5A);

    // Each case names a way to spoil the download and a part of the message it must give. The RAR
    // start is passed with its length of 8, since it ends in a zero byte that a plain C string
    // would lose.
    const struct {
        const char* durum;
        std::function<void()> hazirla;
        QString mesajParcasi;
    } durumlar[] = {
        {"rar",
         [&] { veriyiKoy(saklanan, QByteArray("Rar!\x1a\x07\x01\x00", 8) + QByteArray(300, 'x')); },
         QStringLiteral("RAR")},
        {"error",
         [&] {
             // The empty entry lets the list request through, and the second entry breaks the
             // download that follows. With the fault in first place, the list itself would fail.
             arizalar(QJsonArray{QJsonObject{}, QJsonObject{{QStringLiteral("drop"), true}}});
         },
         QStringLiteral("Error:")},
        {"damaged", [&] { veriyiKoy(saklanan, bozuk); }, QStringLiteral("açılamadı")},
        {"not an archive", [&] { veriyiKoy(saklanan, "merhaba"); },
         QStringLiteral("çalışma arşivi değil")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        calismalariYaz(saklanan);
        d.hazirla();
        // Read before the window opens, so the comparison covers both the listing and the
        // download.
        const auto once = veriDosyalari();
        m_diyalog.clear();
        frmReceiveCalismaFromKemru w;
        listele(w);
        sifreYaz(w, QStringLiteral("abc"));
        m_diyalog.queueAnswer(ui::Answer::Yes);
        bul<QPushButton>(w, "cmdKaydet")->click();
        const QString mesaj = m_diyalog.lastMessage().message.text;
        EXPECT_TRUE(mesaj.contains(d.mesajParcasi)) << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QStringLiteral("Hiçbir dosya değiştirilmedi."))) << mesaj.toStdString();
        EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
        EXPECT_EQ(veriDosyalari(), once);
        EXPECT_TRUE(saklananlar(kok()).isEmpty());
        // The window stays open after a failure, so the user can try again or choose another work.
        EXPECT_TRUE(w.isVisible());
    }
}

// A damaged RAR work of 99 bytes on which unar spins for ever: the download ends at unar's time
// limit with a message naming the work, no unar is left running, and nothing changes.
TEST_F(CevrimiciPencereTesti, ASpinningRarWorkEndsAtUnarsTimeLimitWithTheWorksName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unar")).isEmpty())
        GTEST_SKIP() << "unar is not installed (scripts/setup installs it)";
    ASSERT_TRUE(CalismaGonder(QStringLiteral("abc")).basarili);
    veriyiKoy(calismalar(),
              dosyaOku(sourceDir() + QStringLiteral("/tests/fixtures/cevrimici/unar_spin.rar")));
    // Only the time is changed; the other limits keep their defaults. The 2000 ms appear in the
    // message as "2 saniye".
    proc::HelperLimits sinir;
    sinir.timeMs = 2000;
    RarAcmaSinirlariniAyarla(sinir);
    const auto once = veriDosyalari();
    m_diyalog.clear();
    frmReceiveCalismaFromKemru w;
    QElapsedTimer saat;
    saat.start();
    indir(w, QStringLiteral("abc"));
    // The bound is wide because listing and download are measured too, yet it still shows that the
    // wait ended near the limit.
    EXPECT_LT(saat.elapsed(), 15000);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("\"YDK32024\" çalışması açılamadı: unar 2 saniye içinde bitmediği "
                             "için durduruldu. Arşiv bozuk olabilir. Hiçbir dosya değiştirilmedi."));
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
    // Only processes started below this one count, so an unar that somebody else runs on the
    // machine does not fail the test.
    const QList<qint64> altSurecler = proc::descendants(QCoreApplication::applicationPid());
    for (const proc::ProcessInfo& p : proc::processesNamed(QStringLiteral("unar")))
        EXPECT_FALSE(altSurecler.contains(p.pid)) << "unar still runs: " << p.pid;
    EXPECT_EQ(veriDosyalari(), once);
    // The working folder's name starts with a dot, so it is found only with the Hidden flag. The
    // empty name stands for the data folder itself.
    EXPECT_TRUE(QDir(veri(QString()))
                    .entryList({QStringLiteral(".cevrimici-*")},
                               QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

TEST_F(CevrimiciPencereTesti, DeleteAnsweredOneListsAgain)
{
    ASSERT_TRUE(CalismaGonder(QStringLiteral("uc")).basarili);
    oturum().gOkulNo = QStringLiteral("33");
    ASSERT_TRUE(CalismaGonder(QStringLiteral("otuzuc")).basarili);
    oturum().gOkulNo = QStringLiteral("3");

    m_diyalog.clear();
    frmReceiveCalismaFromKemru w;
    listele(w);
    auto* liste = bul<QTableWidget>(w, "vaSpread1");
    ASSERT_EQ(liste->rowCount(), 2);

    // The service refuses: the list stays as it was.
    sonuclar(QJsonObject{{QStringLiteral("DeleteUserData"), QStringLiteral("0")}});
    // No row is chosen here: the password is the one of the first row, school 3, and the window
    // works on that row.
    sifreYaz(w, QStringLiteral("uc"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    bul<QPushButton>(w, "cmdSil")->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("İnternet üzerindeki bilginiz silinemedi. Lütfen bir süre sonra tekrar deneyiniz."));
    EXPECT_EQ(liste->rowCount(), 2);
    sonuclar(QJsonObject{});

    // Counted just before the delete, so the check below sees one new listing and not those made
    // earlier.
    const int listelemeler = yontemSayisi(istekler(), QStringLiteral("ReceiveDataListFromUser"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The password is not typed again: after the refusal it is still in the box.
    bul<QPushButton>(w, "cmdSil")->click();
    const auto& m = m_diyalog.messages();
    // The notice on the deletion is last but one, as the new listing adds its own message after
    // it.
    EXPECT_EQ(m[m.size() - 2].message.text, QStringLiteral("İnternet üzerindeki bilginiz silinmiştir."));
    EXPECT_EQ(yontemSayisi(istekler(), QStringLiteral("ReceiveDataListFromUser")), listelemeler + 1);
    ASSERT_EQ(liste->rowCount(), 1);
    EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("33"));

    // The last one: an empty list disables both buttons.
    sifreYaz(w, QStringLiteral("otuzuc"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    bul<QPushButton>(w, "cmdSil")->click();
    EXPECT_EQ(liste->rowCount(), 0);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Internet üzerine yüklenmiş data bulunamadı."));
    // Typed once more, so that the disabled buttons come from the empty list and not from an empty
    // box.
    sifreYaz(w, QStringLiteral("otuzuc"));
    EXPECT_FALSE(bul<QPushButton>(w, "cmdSil")->isEnabled());
    EXPECT_FALSE(bul<QPushButton>(w, "cmdKaydet")->isEnabled());
}
