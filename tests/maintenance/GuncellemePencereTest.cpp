/*
 * Runs the structure-update dialogs and their password prompt without a user: the tests prepare
 * databases below the fixture's data root, set widgets, click buttons and then read the details
 * list, the recorded messages and the databases. The files are prepared before a dialog is built
 * or started. What decides a test is the database reopened afterwards or the text carried back,
 * with the details list showing what the run claims to have done.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/schema/Templates.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/GuncellemePencereleri.h"
#include "platform/db/Database.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace nuvri;
using namespace nuvri::test;

namespace {

db::FieldDef alan(const char* ad, db::FieldType tur = db::FieldType::Text)
{
    db::FieldDef f;
    f.name = QString::fromLatin1(ad);
    f.type = tur;
    // Only text fields get a length here, so alan("Adi") is 20 long, while a Long field such as
    // Sira has size 0.
    f.size = tur == db::FieldType::Text ? 20 : 0;
    return f;
}

}  // namespace

// The target differs from the template in letter case as well as in content. OGRETMEN and adi have
// to count as present, which leaves one table, one field and one index to add.
TEST_F(YedekTesti, StructureCopyAddsTheMissingTableFieldAndIndexAndLogsThem)
{
    const QString kaynak = yol(QStringLiteral("Mdx/koordinator.mdx"));
    const QString hedef = yol(QStringLiteral("Data/KO12000.mdb"));
    {
        // Both connections close with this block, before the window opens the same files itself.
        QDir().mkpath(yol(QStringLiteral("Mdx")));
        db::Database s = db::Database::open(kaynak, db::OpenMode::Create);
        db::TableDef t{QStringLiteral("Ogretmen"), {alan("Adi"), alan("Brans"), alan("Sira", db::FieldType::Long)}, {}};
        t.indexes.push_back({QStringLiteral("BransSira"), {QStringLiteral("Brans"), QStringLiteral("Sira")}, false, false, false});
        s.createTable(t);
        s.createTable({QStringLiteral("Gorev"), {alan("Gun")}, {}});
        db::Database h = db::Database::open(hedef, db::OpenMode::Create);
        h.createTable({QStringLiteral("OGRETMEN"), {alan("adi"), alan("Sira", db::FieldType::Long)}, {}});
        h.execute(QStringLiteral("INSERT INTO OGRETMEN (adi, Sira) VALUES ('Şule', 3)"));
    }
    frmUpdate w;
    EXPECT_EQ(w.Txt_Kaynak->text(), kaynak);
    EXPECT_EQ(w.Txt_Hedef->text(), hedef);
    w.Txt_Hedef->setText(QStringLiteral("  "));
    EXPECT_FALSE(w.Command1->isEnabled());
    w.Txt_Hedef->setText(hedef);
    ASSERT_TRUE(w.Command1->isEnabled());
    w.Command1->click();

    QStringList satirlar;
    for (int i = 0; i < w.Lst_Ayrinti->count(); ++i)
        satirlar << w.Lst_Ayrinti->item(i)->text();
    const QString cizgi(106, QLatin1Char('-'));
    // A new table is listed with its fields below it, a field added to an existing table as
    // TABLE.FIELD in capitals. The added index gets no line, so it is checked in the database
    // further down.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("Eklenen Tablo : Gorev"), QStringLiteral("     Eklenen Alan : Gun"), cizgi,
                                     QStringLiteral("Eklenen Alan : OGRETMEN.BRANS"), cizgi}))
        << satirlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("Güncelleştirme işlemi tamamlandı..."));

    db::Database h = db::Database::open(hedef);
    EXPECT_TRUE(h.indexExists(QStringLiteral("OGRETMEN"), QStringLiteral("BransSira")));
    EXPECT_TRUE(h.tableExists(QStringLiteral("Gorev")));
    EXPECT_EQ(h.scalar(QStringLiteral("SELECT adi FROM OGRETMEN")).toString(), QStringLiteral("Şule"));

    // A second run finds nothing to add.
    w.Command1->click();
    // Zero also means that the lines of the first run were cleared.
    EXPECT_EQ(w.Lst_Ayrinti->count(), 0);
}

// The failure goes to the details list and not to a message box.
TEST_F(YedekTesti, StructureCopyOfAFileThatIsNoDatabaseIsNamedInTheDetails)
{
    yaz(yol(QStringLiteral("Mdx/koordinator.mdx")), QByteArray(4096, 'x'));
    yaz(yol(QStringLiteral("Data/KO12000.mdb")), QByteArray(4096, 'y'));
    frmUpdate w;
    // Switched off first, so that the check below proves the run itself switches the details on.
    w.Chk_Ayrinti->setChecked(false);
    const auto onceki = m_diyalog.messages().size();
    w.Command1->click();
    EXPECT_EQ(w.Lst_Ayrinti->count(), 1);
    EXPECT_TRUE(w.Chk_Ayrinti->isChecked());
    EXPECT_EQ(m_diyalog.messages().size(), onceki);
}

TEST_F(YedekTesti, PasswordPromptCarriesTheTrimmedTextBack)
{
    frmUpdate w;
    w.Password = QStringLiteral("eski");
    Form_PassWord p(&w);
    EXPECT_EQ(p.Txt_PassWord->text(), QStringLiteral("eski"));
    EXPECT_EQ(p.Txt_PassWord->echoMode(), QLineEdit::Password);
    p.Txt_PassWord->setText(QStringLiteral("  yeni  "));
    p.Cmd_Tamam->click();
    EXPECT_EQ(w.Password, QStringLiteral("yeni"));
}

TEST_F(YedekTesti, SecondStructureCopyBringsTheYearDatabaseUpToTheTemplate)
{
    schema::YilSablonuOlustur(kok());
    QString eksik;
    {
        db::Database d = db::Database::open(YilVeritabaniYolu());
        // The table is picked from the database at run time, so the test depends on no particular
        // table name.
        eksik = d.tableNames().last();
        d.dropTable(eksik);
    }
    frmUpdate1 w;
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Lst_Ayrinti->isVisibleTo(&w));
    // Queued before Baslat, because nobody is there to answer while it runs.
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.Baslat();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.Lst_Ayrinti->item(0)->text(), QStringLiteral("Eklenen Tablo : ") + eksik);
    EXPECT_TRUE(db::Database::open(YilVeritabaniYolu()).tableExists(eksik));
}
