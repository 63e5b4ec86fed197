// The free list windows offscreen: creating, refusing, opening, moving and deleting lists,
// running them, the CSV and workbook exports and the preview.
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "freelists/Form_Serbest_Liste.h"
#include "freelists/Form_Serbest_Liste_Sayfa_Ayarlari.h"
#include "freelists/Form_Serbest_Listeleme.h"
#include "freelists/Frm_Serbest_Liste_Preview.h"
#include "freelists/SerbestListeAktarim.h"
#include "freelists/SerbestListeDeposu.h"
#include "freelists/SerbestListePencereleri.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/core/settings/AyarTestOrtami.h"
#include "tests/platform/office/XlsReadBack.h"
#include "tests/platform/report/PdfTools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nuvri::test {
namespace {

using namespace freelists;

// Drives the free list windows by calling their methods directly, then checks the grids, the
// scripted dialogs and the files left on disk. A case that needs stored lists writes them through
// depo() before ac(), because the window fills its list grid while it is constructed. Inside the
// window data moves across four grids: list names in vaSpread1, available fields in vaSpread2,
// chosen columns in vaSpread3 and result rows in vaSpread4. Answers and file names are queued in
// m_dialoglar before the call that asks for them, and the last message is read back afterwards.
class SerbestListePenceresi : public AyarTestOrtami {
protected:
    // The base set-up has to come first, since the inserts need the year database it prepares. The
    // two first names differ in their first letter, so a condition such as "B" can tell them
    // apart.
    void SetUp() override
    {
        AyarTestOrtami::SetUp();
        for (const auto& [no, ad] : {std::pair{"1", "Ali"}, std::pair{"2", "Bora"}})
            yilSql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi) VALUES (?, ?)"),
                   {QString::fromUtf8(no), QString::fromUtf8(ad)});
    }

    // The caller owns the window, and it is not shown. Whatever the stored definitions should
    // contain must be on disk before this call.
    std::unique_ptr<Form_Serbest_Listeleme> ac(const SerbestListeKonusu& konu = SerbestListeKonusu::ogrenci())
    {
        return std::make_unique<Form_Serbest_Listeleme>(konu);
    }

    // Marks the field and moves it to the chosen columns.
    static void sec(Form_Serbest_Listeleme& p, const QString& alan)
    {
        // Rows count from 1, because row 0 holds the headings. The search has to stop right after
        // Ekle(), which takes the row out of this grid and so shifts the rows below it. An unknown
        // field is a non-fatal failure: the test goes on and later checks may fail as well.
        auto* alanlar = p.vaSpread2();
        for (int r = 1; r <= alanlar->maxRows(); ++r) {
            if (alanlar->text(r, 1) == alan) {
                p.AlanIsaretle(r);
                p.Ekle();
                return;
            }
        }
        ADD_FAILURE() << "no field " << alan.toStdString();
    }

    // Reads column 1, the field names, from top to bottom, so the result shows the order of the
    // chosen columns as well as their presence.
    static QStringList secilenler(const Form_Serbest_Listeleme& p)
    {
        QStringList s;
        for (int r = 1; r <= p.vaSpread3()->maxRows(); ++r)
            s << p.vaSpread3()->text(r, 1);
        return s;
    }

    // Builds a store of its own over the same program folder as the window. Checks made through it
    // therefore see what was saved, not what the window still holds in memory.
    SerbestListeDeposu depo(const SerbestListeKonusu& konu = SerbestListeKonusu::ogrenci())
    {
        return SerbestListeDeposu(oturum().gProgramYolu, konu);
    }
};

// Walks one new row through its refusals in order, no name, a taken name, a second new list, and
// then a successful save. The steps share the same window and the same row 2, so their order
// matters.
TEST_F(SerbestListePenceresi, ANewListIsNamedStoredAndRefusedWhenEmptyOrTaken)
{
    // The stored name is in capitals with dotless I, so the later " ışık " matches only if blanks
    // are trimmed and the case of Turkish letters is ignored.
    depo().tanimYaz(QStringLiteral("IŞIK"), {{QStringLiteral("Adi"), {}, {}, QStringLiteral("Ad"), false}});
    auto p = ac();
    EXPECT_EQ(p->vaSpread1()->maxRows(), 1);
    EXPECT_FALSE(p->dugme(QStringLiteral("Cmd_Kaydet"))->isEnabled());
    EXPECT_FALSE(p->dugme(QStringLiteral("cmdExAktar"))->isEnabled());

    p->YeniListe();
    ASSERT_EQ(p->vaSpread1()->maxRows(), 2);
    // The name cell of a new row stays open for typing; saving locks it, as checked further down.
    EXPECT_FALSE(p->vaSpread1()->isLocked(2, 1));
    EXPECT_TRUE(p->vaSpread2()->maxRows() > 10);
    // findRow gives 0 when nothing matches, which cannot be mistaken for a data row as those start
    // at 1. The field is listed as Adi, without its table prefix.
    EXPECT_EQ(p->vaSpread2()->findRow(QStringLiteral("Ogr_Adi"), 1), 0) << "names without the prefix";
    // With a column already chosen, the refusal that follows can only come from the missing name.
    sec(*p, QStringLiteral("Adi"));

    p->ListeKaydet();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("Lütfen Geçerli Bir İsim Verip, Tekrar Deneyiniz!"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Dikkat"));

    p->vaSpread1()->setText(2, 1, QStringLiteral(" ışık "));
    p->ListeKaydet();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("IŞIK Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"));
    // A taken name is wiped from the cell but the row stays, so the user can type another one
    // straight away.
    EXPECT_EQ(p->vaSpread1()->text(2, 1), QString());

    // Row 2 is still unsaved, so a second new list is refused and no third row appears.
    p->YeniListe();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Lütfen Yeni Liste Oluşturma İşlemini Tamamlayıp Tekrar Deneyiniz!"));
    EXPECT_EQ(p->vaSpread1()->maxRows(), 2);

    // The apostrophe matters because it ends a string literal in SQL. The name has to come back
    // unchanged both in the window and from the store.
    p->vaSpread1()->setText(2, 1, QStringLiteral("Ali'nin Listesi"));
    p->ListeKaydet();
    EXPECT_TRUE(p->vaSpread1()->isLocked(2, 1));
    EXPECT_EQ(p->Aktif_Liste_Adi, QStringLiteral("Ali'nin Listesi"));
    EXPECT_FALSE(p->dugme(QStringLiteral("Cmd_Kaydet"))->isEnabled());
    ASSERT_EQ(depo().tanimOku(QStringLiteral("Ali'nin Listesi")).size(), 1u);

    // Nothing chosen: refused.
    p->YeniListe();
    // The saved list keeps row 2, so the next new one is row 3. Its refusal also shows that
    // YeniListe() starts with no columns chosen, although the previous list had one.
    p->vaSpread1()->setText(3, 1, QStringLiteral("Boş"));
    p->ListeKaydet();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("En Azından Bir Başlık Sütunu Seçilmeliydi, Tekrar Deneyiniz!"));
}

// Follows three chosen columns through moving and removing, checking that the order, the mark and
// the width total stay in step.
TEST_F(SerbestListePenceresi, MovesKeepTheSumHeadingsAndMarkAndStopAtTheEnds)
{
    auto p = ac();
    p->YeniListe();
    p->Ekle();  // nothing marked: nothing moves
    p->Cikar();
    EXPECT_EQ(p->vaSpread3()->maxRows(), 0);
    for (const char* alan : {"Numarasi", "Adi", "nufus_dogum_tarihi"})
        sec(*p, QString::fromUtf8(alan));
    // Column 5 is the printed heading, proposed from the field name with underscores turned into
    // blanks.
    EXPECT_EQ(p->vaSpread3()->text(3, 5), QStringLiteral("nufus dogum tarihi"));
    EXPECT_EQ(p->vaSpread3()->text(2, 2), QStringLiteral("Metin"));
    // The total of the column widths, where Numarasi counts for 10. Removing it later must
    // therefore give 68 - 10 = 58.
    EXPECT_EQ(p->satirGenisligi(), QStringLiteral("68"));

    // Marks the top row, where moving up has to leave the order alone.
    p->SecimIsaretle(1);
    p->Yukari();
    EXPECT_EQ(secilenler(*p).join(QLatin1Char(',')), QStringLiteral("Numarasi,Adi,nufus_dogum_tarihi"));
    // Three moves down for two possible steps: the row goes from 1 to 2 to 3, and the third call
    // changes nothing.
    p->Asagi();
    p->Asagi();
    p->Asagi();
    EXPECT_EQ(secilenler(*p).join(QLatin1Char(',')), QStringLiteral("Adi,nufus_dogum_tarihi,Numarasi"));
    // The mark travels with the moved column rather than staying on row 1, so Cikar() below takes
    // out Numarasi.
    EXPECT_EQ(p->secimIsareti(), 3);
    // Column 7 is the width, and it moves along with its field.
    EXPECT_EQ(p->vaSpread3()->text(3, 7), QStringLiteral("10"));

    p->Cikar();
    EXPECT_EQ(p->satirGenisligi(), QStringLiteral("58"));
    // A removed column goes back to the end of the available fields, not to its former place.
    EXPECT_EQ(p->vaSpread2()->text(p->vaSpread2()->maxRows(), 1), QStringLiteral("Numarasi"));
    p->HepsiniCikar();
    EXPECT_EQ(p->satirGenisligi(), QStringLiteral("0"));
    EXPECT_FALSE(p->dugme(QStringLiteral("cmdGoster"))->isEnabled());
}

// The underscore becomes a blank first and then the first twenty characters stay:
// "EgitimSorumlusu" is 15, the blank makes 16, and "dogu" fills it to 20.
TEST_F(SerbestListePenceresi, ALongHeadingIsCutToTwentyCharacters)
{
    auto p = ac();
    p->YeniListe();
    sec(*p, QStringLiteral("EgitimSorumlusu_dogumtarih"));
    EXPECT_EQ(p->vaSpread3()->text(1, 5), QStringLiteral("EgitimSorumlusu dogu"));
}

TEST_F(SerbestListePenceresi, ADroppedColumnIsReportedOnceAndLeavesTheStoredList)
{
    // Eski_Alan is the one field the student table lacks. It sits below the marked Adi and above
    // Soyadi, so both the mark and the order of the remaining columns can be checked after it is
    // dropped.
    depo().tanimYaz(QStringLiteral("Liste"),
                    {{QStringLiteral("Numarasi"), {}, {}, QStringLiteral("No"), false},
                     {QStringLiteral("Adi"), QStringLiteral("B"), {}, QStringLiteral("Ad"), true},
                     {QStringLiteral("Eski_Alan"), {}, {}, QStringLiteral("Eski"), false},
                     {QStringLiteral("Soyadi"), {}, {}, QStringLiteral("Soyad"), false}});
    auto p = ac();
    p->ListeSec(1);
    p->ListeAc();
    // One missing field gives one message. The other three columns open without any.
    EXPECT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("'Eski_Alan' Adlı Alanı Okul Tablosunda Bulamadım, Bu Listeden Siliyorum!"));
    EXPECT_EQ(secilenler(*p).join(QLatin1Char(',')), QStringLiteral("Numarasi,Adi,Soyadi"));
    // The condition is read into column 3 and the heading into column 5, and the stored flag
    // brings back the mark on row 2.
    EXPECT_EQ(p->vaSpread3()->text(2, 3), QStringLiteral("B"));
    EXPECT_EQ(p->vaSpread3()->text(2, 5), QStringLiteral("Ad"));
    EXPECT_EQ(p->secimIsareti(), 2);
    // Opening the list also writes the shortened definition back, so the next opening has nothing
    // to report.
    EXPECT_EQ(depo().tanimOku(QStringLiteral("Liste")).size(), 3u);

    // The condition "B" on Adi keeps Bora and leaves out Ali, hence a single row. Adi is the
    // second chosen column, so its value stands in result column 2.
    p->ListeAl();
    ASSERT_EQ(p->vaSpread4()->maxRows(), 1);
    EXPECT_EQ(p->vaSpread4()->text(1, 2), QStringLiteral("Bora"));
    EXPECT_TRUE(p->dugme(QStringLiteral("cmdYazdir"))->isEnabled());
    EXPECT_TRUE(p->dugme(QStringLiteral("cmdExAktar"))->isEnabled());
}

// Choosing a stored list while a new row is half typed discards that row without saving it, and
// the window returns to the state of an opened list.
TEST_F(SerbestListePenceresi, OpeningAStoredListDropsAnUnsavedNewRow)
{
    depo().tanimYaz(QStringLiteral("B"), {{QStringLiteral("Adi"), {}, {}, QStringLiteral("Ad"), false}});
    auto p = ac();
    p->YeniListe();
    // A name is typed but never saved, so only row 1 has anything behind it in the store.
    p->vaSpread1()->setText(2, 1, QStringLiteral("Yarım"));
    p->ListeSec(1);
    p->ListeAc();
    EXPECT_EQ(p->vaSpread1()->maxRows(), 1);
    EXPECT_EQ(p->Aktif_Liste_Adi, QStringLiteral("B"));
    EXPECT_EQ(secilenler(*p), QStringList{QStringLiteral("Adi")});
    EXPECT_FALSE(p->dugme(QStringLiteral("Cmd_Kaydet"))->isEnabled());
    EXPECT_TRUE(p->dugme(QStringLiteral("cmdGoster"))->isEnabled());
}

// The list is opened and run first, so the grids hold rows and the buttons are on before the
// deletion has to clear them.
TEST_F(SerbestListePenceresi, DeletingTheOnlyListEmptiesTheWindow)
{
    depo().tanimYaz(QStringLiteral("Tek"), {{QStringLiteral("Adi"), {}, {}, QStringLiteral("Ad"), false}});
    auto p = ac();
    p->ListeSec(1);
    p->ListeAc();
    p->ListeAl();
    // ListeSil() asks for confirmation, so the answer must be waiting before the call.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p->ListeSil();
    EXPECT_EQ(p->vaSpread1()->maxRows(), 0);
    EXPECT_EQ(p->vaSpread3()->maxRows(), 0);
    EXPECT_EQ(p->vaSpread4()->maxRows(), 0);
    for (const char* ad : {"Cmd_Sil", "cmdGoster", "cmdYazdir", "cmdExAktar"})
        EXPECT_FALSE(p->dugme(QString::fromLatin1(ad))->isEnabled()) << ad;
    // Read through a new store, this proves that the definition itself is gone and not just its
    // row in the window.
    EXPECT_TRUE(depo().listeAdlari().isEmpty());
}

TEST_F(SerbestListePenceresi, ADefinitionFileThatCannotBeReadIsToldAndTheWindowDoesNotOpen)
{
    const QString yol = SerbestListeDeposu::dosyaYolu(oturum().gProgramYolu, SerbestListeKonusu::ogrenci());
    const QString bicimHatasi = QStringLiteral(
        "Veri Tabanı Format Hatası. Lütffen 'Özel Servis Programları' ndan 'Dosya Bakım İşlemleri' ni seçiniz. "
        "Probleminiz çözülmezse en son yedeklerinizi geri alınız.");
    // One unreadable file and the message it should bring. Despite its name, mesajBasi is compared
    // with the whole message; where it is empty, the test looks only for a fixed phrase inside the
    // text.
    struct Durum {
        const char* ad;
        QByteArray icerik;
        QString mesajBasi;
    } const durumlar[] = {
        // The engine's header, then pages that are none of its own.
        {"a damaged file", QByteArray("SQLite format 3\0", 16) + QByteArray(8192, '\x5A'), bicimHatasi},
        {"not a database at all", QByteArray(4096, '\x13'), bicimHatasi},
        // An earlier installation's file cut short: the Jet reader refuses it.
        {"a refused Jet file", QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(300, '\x5A'),
         QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        {
            // The inner block closes the file, so its bytes are on disk before the window tries to
            // read them.
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(d.icerik);
        }
        // Messages of the previous case are dropped, so the count of one below belongs to this
        // case alone.
        m_dialoglar.clear();
        auto p = ac();
        EXPECT_FALSE(p->acildi());
        // exec() has to return at once with a rejection; a window that opened anyway would wait
        // here for input that never comes.
        EXPECT_EQ(p->exec(), int(QDialog::Rejected));
        ASSERT_EQ(m_dialoglar.messages().size(), 1);
        const QString mesaj = m_dialoglar.lastMessage().message.text;
        if (!d.mesajBasi.isEmpty())
            EXPECT_EQ(mesaj, d.mesajBasi);
        else
            EXPECT_TRUE(mesaj.contains(QStringLiteral("Serbest liste tanımları açılmadı"))) << mesaj.toStdString();
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A refused file must not be repaired, emptied or replaced, since it may still be restored
        // by other means.
        EXPECT_EQ(f.readAll(), d.icerik) << "the file is left as it was";
    }

    // The page setup reads the workplace file: a damaged one keeps the opening values.
    QFile::remove(yol);
    auto p = ac();
    // A file that does not exist is no error: with the damaged one removed, the window opens
    // again.
    ASSERT_TRUE(p->acildi());
    p->Aktif_Liste_Adi = QStringLiteral("Liste");
    {
        // The damage now goes into the workplace definitions, while the window itself was opened
        // for students and its own file is fine.
        QFile f(SerbestListeDeposu::dosyaYolu(oturum().gProgramYolu, SerbestListeKonusu::isletme()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, '\x13'));
    }
    m_dialoglar.clear();
    grid::SpreadGrid izgara;
    Form_Serbest_Liste_Sayfa_Ayarlari ayar(3, p.get(), &izgara);
    // The settings keep their default paper although the stored ones could not be read, and the
    // user is told exactly once.
    EXPECT_EQ(ayar.ayarlar().kagit, QStringLiteral("DF"));
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, bicimHatasi);
}

TEST_F(SerbestListePenceresi, TheCsvFileIsWrittenByteForByteAndALockedFileIsRefused)
{
    // Row 0 carries the headings. The cells cover a quotation mark, the separator itself, Turkish
    // letters and an empty cell at row 2, column 1, which must all match the fixture byte for
    // byte.
    grid::SpreadGrid sonuc;
    sonuc.setMaxCols(2);
    sonuc.setMaxRows(2);
    sonuc.setText(0, 1, QStringLiteral("Ad"));
    sonuc.setText(0, 2, QStringLiteral("Not"));
    sonuc.setText(1, 1, QStringLiteral("Ali \"Can\""));
    sonuc.setText(1, 2, QStringLiteral("a;b"));
    sonuc.setText(2, 2, QStringLiteral("ğİş"));
    QFile altin(sourceDir() + QStringLiteral("/tests/fixtures/freelists/ogrenci_csv_tirnak_noktali_virgul_turkce.csv"));
    ASSERT_TRUE(altin.open(QIODevice::ReadOnly));
    const QByteArray beklenen = altin.readAll();

    // Collects the paths the export opens afterwards, so it has to exist before the first export
    // runs.
    AcilanDosyalar acilanlar;
    const QString yol = m_klasor.path() + QStringLiteral("/liste.csv");
    m_dialoglar.queueSaveFile(yol);
    ASSERT_TRUE(CsvAktar(sonuc));
    QFile yazilan(yol);
    ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
    EXPECT_EQ(yazilan.readAll(), beklenen);
    // Closed here because the same QFile is opened again below, and opening an already open QFile
    // fails.
    yazilan.close();
    EXPECT_EQ(acilanlar.yollar(), QStringList{yol});
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("CSV dosyası başarıyla oluşturuldu."));

    // A spreadsheet program holds it: refused, the file untouched.
    QFile kilit(m_klasor.path() + QStringLiteral("/.~lock.liste.csv#"));
    ASSERT_TRUE(kilit.open(QIODevice::WriteOnly));
    kilit.close();
    // The changed cell makes an overwrite visible: had the refused export written anything, the
    // file would no longer equal the fixture.
    sonuc.setText(1, 1, QStringLiteral("Değişti"));
    m_dialoglar.queueSaveFile(yol);
    EXPECT_FALSE(CsvAktar(sonuc));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Bu CSV dosyası şu anda Excel'de açık.\nLütfen Excel dosyasını kapatıp tekrar deneyin."));
    EXPECT_EQ(m_dialoglar.lastMessage().message.icon, ui::Icon::Warning);
    ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
    EXPECT_EQ(yazilan.readAll(), beklenen);

    // An empty grid and a cancelled dialog write nothing.
    grid::SpreadGrid bos;
    // No file name is queued here, as the empty grid is refused before a place to save is needed.
    EXPECT_FALSE(CsvAktar(bos));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("Aktarılacak veri yok!"));
    // An empty path stands for a cancelled save dialog.
    m_dialoglar.queueSaveFile(QString());
    EXPECT_FALSE(CsvAktar(sonuc));
    // Still only the first export was opened; the locked, empty and cancelled ones added nothing.
    EXPECT_EQ(acilanlar.yollar().size(), 1);
}

// ListeAl() is never called, and still a workbook that is not empty must be written. The export
// asks for no file name, so the test takes the path from the opened files and removes the file
// itself.
TEST_F(SerbestListePenceresi, TheTeacherWindowExportsAWorkbookEvenBeforeARun)
{
    AcilanDosyalar acilanlar;
    auto p = ac(SerbestListeKonusu::ogretmen());
    p->ExceleAktar();
    ASSERT_EQ(acilanlar.yollar().size(), 1);
    EXPECT_TRUE(acilanlar.yollar().first().endsWith(QStringLiteral(".xls")));
    EXPECT_GT(QFileInfo(acilanlar.yollar().first()).size(), 0);
    QFile::remove(acilanlar.yollar().first());
}

TEST_F(SerbestListePenceresi, TheWorkplaceWorkbookHoldsTheHeadingsThenTheRowsAsTexts)
{
    // The K_ prefix is dropped in the window, so these columns are chosen below as Adi and
    // isletme_Tipi. The two type codes test the change from code to text.
    yilSql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi) VALUES ('Demir A.Ş.', '1'), "
                          "('Öz Tekstil', '2')"));
    AcilanDosyalar acilanlar;
    auto p = ac(SerbestListeKonusu::isletme());
    p->YeniListe();
    sec(*p, QStringLiteral("Adi"));
    sec(*p, QStringLiteral("isletme_Tipi"));
    p->SecimIsaretle(1);
    p->ListeAl();
    ASSERT_EQ(p->vaSpread4()->maxRows(), 2);
    p->ExceleAktar();
    ASSERT_EQ(acilanlar.yollar().size(), 1);
    // The file is read back on its own, without the grid. Its cells count from 0, so grid row 0
    // with the headings and grid row 1 with the first workplace keep their row numbers, while grid
    // column 1 becomes 0.
    const auto kitap = readXls(acilanlar.yollar().first());
    ASSERT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
    ASSERT_EQ(kitap.sheets.size(), 1);
    const auto& sayfa = kitap.sheets.first();
    EXPECT_EQ(sayfa.at(0, 0).toString(), QStringLiteral("Adi"));
    EXPECT_EQ(sayfa.at(0, 1).toString(), QStringLiteral("isletme Tipi"));
    EXPECT_EQ(sayfa.at(1, 0).toString(), QStringLiteral("Demir A.Ş."));
    // Code 1 is exported as "Kamu" and code 2 as "Özel": the workbook gets the texts and not the
    // stored codes.
    EXPECT_EQ(sayfa.at(1, 1).toString(), QStringLiteral("Kamu"));
    EXPECT_EQ(sayfa.at(2, 1).toString(), QStringLiteral("Özel"));
    QFile::remove(acilanlar.yollar().first());
}

TEST_F(SerbestListePenceresi, ThePreviewShowsPagesAppliesItsSettingsAndPrints)
{
    grid::SpreadGrid sonuc;
    sonuc.setMaxCols(2);
    sonuc.setMaxRows(1);
    sonuc.setText(0, 1, QStringLiteral("Adı"));
    sonuc.setText(0, 2, QStringLiteral("Sınıfı"));
    sonuc.setText(1, 1, QStringLiteral("Şükrü"));
    sonuc.setText(1, 2, QStringLiteral("11-A"));
    Frm_Serbest_Liste_Preview onizleme;
    // The preview works on its own grid, Spr_Temp, which must hold the source's cells after this
    // call.
    onizleme.setMySpread(&sonuc);
    EXPECT_EQ(onizleme.sayfaMetni(), QStringLiteral("1 / 1"));
    EXPECT_EQ(onizleme.Spr_Temp()->text(1, 1), QStringLiteral("Şükrü"));

    onizleme.OnizlemeKomutu(QStringLiteral("Cmd_Properties"));
    EXPECT_FALSE(onizleme.ayarPaneli()->isHidden());
    // The clerk zooms out one step: the zoom outlives the new layout.
    onizleme.findChild<QAction*>(QStringLiteral("Uzaklastir"))->trigger();
    // The controls are only filled in here; Tamam() is what applies them and hides the panel
    // again.
    onizleme.findChild<QLineEdit*>(QStringLiteral("Txt_PageMargin_0"))->setText(QStringLiteral("25"));
    onizleme.findChild<QCheckBox*>(QStringLiteral("Chk_Baslik"))->setChecked(false);
    onizleme.findChild<QLineEdit*>(QStringLiteral("Txt_Header"))->setText(QStringLiteral("Sınıf Listesi"));
    onizleme.findChild<QRadioButton*>(QStringLiteral("Op_Alt"))->setChecked(true);
    onizleme.Tamam();
    EXPECT_TRUE(onizleme.ayarPaneli()->isHidden());
    // Margins are typed in millimetres and kept in twips at 56.7 to the millimetre, so 25 becomes
    // 1417.5.
    EXPECT_DOUBLE_EQ(onizleme.kenarTwips(0), 1417.5);
    // One step out divides by 1.25, and 1 / 1.25 = 0.8 has to survive Tamam().
    EXPECT_DOUBLE_EQ(onizleme.yakinlik(), 0.8);
    const auto& ayar = onizleme.Spr_Temp()->printSetup();
    EXPECT_FALSE(ayar.columnHeadings);
    // Choosing Op_Alt moves the page number code /p from the header to the footer. Only the ends
    // of both texts are compared, which leaves the part before them open.
    EXPECT_FALSE(ayar.header.contains(QStringLiteral("/p")));
    EXPECT_TRUE(ayar.header.endsWith(QStringLiteral("/cSınıf Listesi/n")));
    EXPECT_TRUE(ayar.footer.endsWith(QStringLiteral("/r/p/c/n")));

    const QString pdf = m_klasor.path() + QStringLiteral("/onizleme.pdf");
    m_dialoglar.queuePrinterPdf(pdf);
    onizleme.OnizlemeKomutu(QStringLiteral("Cmd_Print"));
    const QString metin = pdfText(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("Sınıf Listesi"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Şükrü"))) << metin.toStdString();
    // The title "Sınıf Listesi" does not contain "Sınıfı", so finding that word could only mean
    // that the column heading was printed.
    EXPECT_FALSE(metin.contains(QStringLiteral("Sınıfı"))) << "headings are off";
}

// The zoom is the clerk's: the toolbar's two buttons and their keys, and Ctrl with the wheel
// over the pages, each a step of a quarter, between a tenth and four times the size; the page
// is drawn at it and it stays across every new layout.
TEST_F(SerbestListePenceresi, ThePreviewsZoomIsTheClerksAndStaysAcrossLayouts)
{
    grid::SpreadGrid sonuc;
    sonuc.setMaxCols(1);
    sonuc.setMaxRows(1);
    sonuc.setText(0, 1, QStringLiteral("Adı"));
    sonuc.setText(1, 1, QStringLiteral("Şükrü"));
    Frm_Serbest_Liste_Preview onizleme;
    // A fixed size, a shown and active window and one round of events give the focus and key steps
    // below a window in its normal state.
    onizleme.resize(1366, 768);
    onizleme.show();
    QApplication::setActiveWindow(&onizleme);
    QCoreApplication::processEvents();
    onizleme.setMySpread(&sonuc);
    auto* sayfa = onizleme.findChild<QScrollArea*>(QStringLiteral("Spr_Preview"));
    ASSERT_NE(sayfa, nullptr);
    auto* resim = qobject_cast<QLabel*>(sayfa->widget());
    ASSERT_NE(resim, nullptr);
    // The page width in pixels at zoom 1, against which the later widths are measured.
    const int tamGenislik = resim->pixmap().width();
    ASSERT_GT(tamGenislik, 0);
    auto* yazi = onizleme.findChild<QLabel*>(QStringLiteral("Lbl_Yakinlik"));
    ASSERT_NE(yazi, nullptr);
    EXPECT_EQ(yazi->text(), QStringLiteral("%100"));

    const auto dugme = [&](const char* ad) {
        onizleme.findChild<QAction*>(QString::fromLatin1(ad))->trigger();
    };
    // Takes the first key combination the platform binds to the standard key, so the test spells
    // out none itself. It needs at least one such binding, as dizi[0] is read unchecked.
    const auto tus = [&](QKeySequence::StandardKey k) {
        const QKeySequence dizi(k);
        QKeyEvent bas(QEvent::KeyPress, dizi[0].key(), dizi[0].keyboardModifiers());
        QKeyEvent birak(QEvent::KeyRelease, dizi[0].key(), dizi[0].keyboardModifiers());
        sayfa->setFocus();
        QApplication::sendEvent(sayfa, &bas);
        QApplication::sendEvent(sayfa, &birak);
    };
    // An angle of 120 is one notch of a common wheel, positive when turned forward. The event goes
    // to the viewport, where a scroll area receives its wheel events. Without Ctrl it must leave
    // the zoom alone.
    const auto teker = [&](int derece, Qt::KeyboardModifiers tuslar) {
        QWheelEvent olay(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, derece),
                         Qt::NoButton, tuslar, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sayfa->viewport(), &olay);
    };
    // The steps build on each other: a row expects the zoom reached from the row before it, so
    // inserting or reordering one changes the later values.
    const struct {
        const char* ne;
        std::function<void()> eylem;
        double yakinlik;
    } adimlar[] = {
        {"Yakınlaştır", [&] { dugme("Yakinlastir"); }, 1.25},
        {"Yakınlaştır", [&] { dugme("Yakinlastir"); }, 1.5625},
        {"Uzaklaştır", [&] { dugme("Uzaklastir"); }, 1.25},
        {"Ctrl ve tekerlek ileri", [&] { teker(120, Qt::ControlModifier); }, 1.5625},
        {"Ctrl ve tekerlek geri", [&] { teker(-120, Qt::ControlModifier); }, 1.25},
        {"tekerlek yalnız", [&] { teker(-120, Qt::NoModifier); }, 1.25},
        {"Ctrl -", [&] { tus(QKeySequence::ZoomOut); }, 1.0},
        {"Ctrl +", [&] { tus(QKeySequence::ZoomIn); }, 1.25},
        {"on iki kez uzak",
         [&] {
             // Twelve steps out from 1.25 would reach about 0.086, so the zoom has to stop at the
             // lower limit of 0.1.
             for (int i = 0; i < 12; ++i)
                 dugme("Uzaklastir");
         },
         0.1},
        {"yirmi kez yakın",
         [&] {
             // Seventeen steps in from 0.1 already pass 4, at about 4.44, so the rest must hold at
             // the upper limit. The next step out then starts from exactly 4 and gives 3.2.
             for (int i = 0; i < 20; ++i)
                 dugme("Yakinlastir");
         },
         4.0},
        {"Uzaklaştır", [&] { dugme("Uzaklastir"); }, 3.2},
    };
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.ne);
        a.eylem();
        EXPECT_NEAR(onizleme.yakinlik(), a.yakinlik, 1e-9);
        // The label rounds to whole percent with the sign in front: 1.5625 is shown as "%156".
        EXPECT_EQ(yazi->text(), QStringLiteral("%") + QString::number(qRound(a.yakinlik * 100)));
        // Compares the drawn picture and not just the stored number; two pixels are allowed for
        // rounding the page size.
        EXPECT_NEAR(resim->pixmap().width(), tamGenislik * a.yakinlik, 2);
    }

    // A new layout and the view modes keep it.
    onizleme.OnizlemeKomutu(QStringLiteral("Cmd_MultiPage"));
    onizleme.OnizlemeKomutu(QStringLiteral("Cmd_SinglePage"));
    onizleme.Tamam();
    EXPECT_DOUBLE_EQ(onizleme.yakinlik(), 3.2);
    EXPECT_NEAR(resim->pixmap().width(), tamGenislik * 3.2, 2);
}

TEST_F(SerbestListePenceresi, ThePageSetupStoresItsSettingsAndFitsAWideList)
{
    auto p = ac(SerbestListeKonusu::isletme());
    grid::SpreadGrid genis;
    genis.setMaxCols(3);
    genis.setMaxRows(2);
    // Three columns of 40 make 240 mm, so one unit of width counts as 2 mm. That is wider than an
    // A4 page and forces the question about fitting.
    for (int c = 1; c <= 3; ++c)
        genis.setColWidth(c, 40);  // 240 mm of table
    p->Aktif_Liste_Adi = QStringLiteral("İşletmeler");
    {
        Form_Serbest_Liste_Sayfa_Ayarlari ayar(3, p.get(), &genis);
        EXPECT_EQ(ayar.ayarlar().kagit, QStringLiteral("DF"));
        EXPECT_DOUBLE_EQ(ayar.ayarlar().ust, 20);
        ayar.findChild<QComboBox*>(QStringLiteral("Cmb_Kagit_Turu"))->setCurrentIndex(0);
        ayar.findChild<QLineEdit*>(QStringLiteral("Txt_Ust_Baslik"))->setText(QStringLiteral("Başlık"));
        QStringList sorulan;
        // Stands in for the question to the user. The first value accepts the shrinking and the
        // second names the paper to use, here the one already chosen.
        ayar.sigdirmaSorusu = [&](const QString& kagit) {
            sorulan << kagit;
            return std::pair{true, kagit};
        };
        // Hazirla() hands over a new window that the caller must delete.
        std::unique_ptr<Form_Serbest_Liste> sayfalar(ayar.Hazirla());
        ASSERT_NE(sayfalar, nullptr);
        EXPECT_EQ(sorulan, QStringList{QStringLiteral("A4")});
        // The usable width over the table width: 191 / 240, about 0.796, so the whole table fits
        // across one page.
        EXPECT_DOUBLE_EQ(ayar.Sig_Orn, (211.0 - 20) / 240);
        EXPECT_EQ(sayfalar->sayfaEtiketi(), QStringLiteral("Sayfa : 1 / 1"));
    }
    // Hazirla() has saved the settings under the window's active list name, which is why that name
    // was set before the page setup was built.
    const auto kayitli = p->Db_Listeler().dokumOku(QStringLiteral("İşletmeler"));
    ASSERT_TRUE(kayitli.has_value());
    EXPECT_EQ(kayitli->kagit, QStringLiteral("A4"));
    EXPECT_EQ(kayitli->ustBaslik, QStringLiteral("Başlık"));

    // Opened again, the stored settings fill the controls; a paper change asks nothing more.
    Form_Serbest_Liste_Sayfa_Ayarlari ikinci(3, p.get(), &genis);
    EXPECT_EQ(ikinci.ayarlar().kagit, QStringLiteral("A4"));
    EXPECT_EQ(ikinci.ayarlar().ustBaslik, QStringLiteral("Başlık"));
    // This time the fit is declined and another paper is named, so the settings must change from
    // the stored A4 to GF.
    ikinci.sigdirmaSorusu = [](const QString&) { return std::pair{false, QStringLiteral("GF")}; };
    std::unique_ptr<Form_Serbest_Liste> genisSayfalar(ikinci.Hazirla());
    EXPECT_EQ(ikinci.ayarlar().kagit, QStringLiteral("GF"));
}

TEST_F(SerbestListePenceresi, EachSubjectHasItsWindowAndExportState)
{
    // The windows must be registered before PencereOlustur() can find them by name. The registry
    // outlives this test, so it is emptied again at the end.
    SerbestListePencereleriniKaydet();
    struct Durum {
        const char* pencere;
        bool excelAcik;
        bool ayrilanKutusu;
    } const durumlar[] = {{"Form_Serbest_ogrenci_Listeleme", false, true},
                          {"Form_Serbest_ogretmen_Listeleme", true, false},
                          {"Form_Serbest_isletme_Listeleme", false, false}};
    for (const auto& d : durumlar) {
        // Created without a parent, so the unique_ptr is the only owner.
        std::unique_ptr<QWidget> w(PencereOlustur(QString::fromLatin1(d.pencere), nullptr));
        auto* p = qobject_cast<Form_Serbest_Listeleme*>(w.get());
        ASSERT_NE(p, nullptr) << d.pencere;
        // Before any run only the teacher window offers the export, and only the student window
        // has the box for students who left; the others return null for it.
        EXPECT_EQ(p->dugme(QStringLiteral("cmdExAktar"))->isEnabled(), d.excelAcik) << d.pencere;
        EXPECT_EQ(p->chk_ayrilanOgrenciler() != nullptr, d.ayrilanKutusu) << d.pencere;
        p->YeniListe();
        EXPECT_GT(p->vaSpread2()->maxRows(), 0) << d.pencere;
    }
    PencereKayitlariniTemizle();
}

}  // namespace
}  // namespace nuvri::test
