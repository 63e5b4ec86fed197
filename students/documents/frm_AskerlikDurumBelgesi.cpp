// The military deferment form window.
#include "students/documents/frm_AskerlikDurumBelgesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"
#include "students/documents/AskerlikErtelemeBelgesi.h"
#include "students/documents/PencereParcalari.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Runs the military deferment window. The constructor builds the widgets, then lists the students
// from the database into an editable grid. Moving to another row calls bilgiYaz, which computes
// the side panel from the cells as they stand, including what was typed into them. ErtelemeYazdir
// prints the active row together with the finishing date from the panel. Panel widgets are kept in
// lists and addressed by index, so the order in which kur creates them matters to bilgiYaz.
QList<QRadioButton*> secenekler(QWidget* ust, const char* ad, const QStringList& basliklar)
{
    QList<QRadioButton*> sonuc;
    for (int i = 0; i < basliklar.size(); ++i) {
        // Qt makes radio buttons exclusive among siblings of one parent, so each set needs a
        // parent of its own. Passing the same one for two sets would let a choice in one clear the
        // other.
        auto* r = new QRadioButton(basliklar.at(i), ust);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(ad)).arg(i));
        sonuc << r;
    }
    return sonuc;
}

} // namespace

frm_AskerlikDurumBelgesi::frm_AskerlikDurumBelgesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("frm_AskerlikDurumBelgesi"), parent)
{
    // The widgets must exist before anything else runs, since listele fills the grid and the last
    // two calls touch the leaving controls.
    kur();
    ac();
    listele();
    m_ayrildi->setChecked(false);
    // The box is already unticked after creation, so setChecked(false) emits no toggled signal;
    // this direct call is what disables the leaving options at the start.
    ayrilmaSecenekleriniAc(false);
}

void frm_AskerlikDurumBelgesi::kur()
{
    setWindowTitle(QStringLiteral("Askerlik Durum Belgesi"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("(Form 16) Askerlik Erteleme Formu"));
    const QStringList basliklar = AskerlikSutunBasliklari();
    QList<double> genislikler(basliklar.size(), 14);
    // Grid columns count from 1 and the width list from 0, hence the - 1.
    genislikler[askerlik_sutunu::Adres - 1] = 30;
    genislikler[askerlik_sutunu::Isyeri - 1] = 26;
    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"), basliklar, genislikler);
    // The clerk completes the row: every cell takes typing.
    for (int sutun = 1; sutun <= basliklar.size(); ++sutun)
        m_ogrenciler->setColumnType(sutun, grid::CellType::Text);
    connect(m_ogrenciler, &grid::SpreadGrid::leaveCell, this, [this](int, int, int yeniSatir, int) {
        // Only a positive target row is a student row; for other values the panel keeps what it
        // shows.
        if (yeniSatir > 0)
            bilgiYaz(yeniSatir);
    });

    // The side panel: shown, not printed (but for the course's end date).
    auto* panel = new QWidget(this);
    auto* pd = new QVBoxLayout(panel);
    const QStringList metinAdlari{QStringLiteral("İli"),
                                  QStringLiteral("İlçesi"),
                                  QStringLiteral("Mahalle / Köy"),
                                  QStringLiteral("Durumu"),
                                  QStringLiteral("Başarı Durumu"),
                                  QStringLiteral("Sayısı"),
                                  QStringLiteral("Askerlik Şubesi"),
                                  QStringLiteral("Notlar")};
    auto* kimlik =
        new QGroupBox(QStringLiteral("Yükümlünün Öğrenim Durumu İle İlgili Bilgiler"), panel);
    auto* kd = new QGridLayout(kimlik);
    // The position in metinAdlari fixes both the object name and the index in m_metinler: "İli" is
    // Text1 at index 0, "Notlar" is Text8 at index 7. Inserting a caption in the middle would
    // shift the fields that bilgiYaz writes.
    for (int i = 0; i < metinAdlari.size(); ++i) {
        auto* k = new QLineEdit(kimlik);
        k->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        m_metinler << k;
        kd->addWidget(new QLabel(metinAdlari.at(i), kimlik), i, 0);
        kd->addWidget(k, i, 1);
    }
    pd->addWidget(kimlik);

    m_devam = new QCheckBox(QStringLiteral("Derslere devam mecburiyeti vardır"), panel);
    m_devam->setObjectName(QStringLiteral("Check1"));
    pd->addWidget(m_devam);
    auto* esas = new QGroupBox(QStringLiteral("Hangi esaslara göre eğitim yapıldığı"), panel);
    auto* ed = new QHBoxLayout(esas);
    m_gecme =
        secenekler(esas, "Option1", {QStringLiteral("Ders Geçme"), QStringLiteral("Sınıf Geçme")});
    for (QRadioButton* r : m_gecme)
        ed->addWidget(r);
    pd->addWidget(esas);

    m_ayrildi = new QCheckBox(QStringLiteral("Okuldan ayrıldı ise sebebi"), panel);
    m_ayrildi->setObjectName(QStringLiteral("Check2"));
    connect(m_ayrildi, &QCheckBox::toggled, this,
            &frm_AskerlikDurumBelgesi::ayrilmaSecenekleriniAc);
    pd->addWidget(m_ayrildi);
    auto* ayrilma = new QWidget(panel);
    auto* ad = new QGridLayout(ayrilma);
    ad->setContentsMargins(0, 0, 0, 0);
    m_ayrilma = secenekler(ayrilma, "Option2",
                           {QStringLiteral("Mezun Oldu"), QStringLiteral("Kaydını Dondurdu"),
                            QStringLiteral("İlişiği Kesildi"),
                            QStringLiteral("Kendi İsteği İle Kayıt Aldı")});
    // Two buttons go on a row: index 3 lands in row 1, column 1. Four buttons fill rows 0 and 1,
    // which is why the date takes row 2.
    for (int i = 0; i < m_ayrilma.size(); ++i)
        ad->addWidget(m_ayrilma.at(i), i / 2, i % 2);
    auto* tarihEtiketi = new QLabel(QStringLiteral("Tarihi"), ayrilma);
    m_ayrilmaTarihiEtiketi = tarihEtiketi;
    m_ayrilmaTarihi = TarihSecici(ayrilma, "DTPicker3");
    ad->addWidget(tarihEtiketi, 2, 0);
    ad->addWidget(m_ayrilmaTarihi, 2, 1);
    pd->addWidget(ayrilma);

    auto* hak =
        new QGroupBox(QStringLiteral("Azami Öğretim Süresini Tamamladı İse Bir Yıl Daha"), panel);
    auto* hd = new QHBoxLayout(hak);
    m_hak = secenekler(
        hak, "Option3",
        {QStringLiteral("Öğrencilik Hakkı Vardır"), QStringLiteral("Öğrencilik Hakkı Yoktur")});
    for (QRadioButton* r : m_hak)
        hd->addWidget(r);
    pd->addWidget(hak);

    auto* tarihler = new QGridLayout;
    const std::pair<const char*, QString> secici[] = {
        {"DTPicker1", QStringLiteral("Öğrencinin Tanındığına Dair Meb Yazısının Tarihi")},
        {"DTPicker2", QStringLiteral("Belgenin; Tanzim Tarihi")},
        {"DtpickerBitirmeTarih", QStringLiteral("Bitirme Tarihi")},
    };
    int s = 0;
    for (const auto& [adi, etiket] : secici) {
        QDateEdit* d = TarihSecici(panel, adi);
        // Of the three pickers only the last is kept in a member, because ErtelemeYazdir reads its
        // date. Reordering the array would hand a different date to the form.
        if (s == 2)
            m_bitirme = d;
        auto* l = new QLabel(etiket, panel);
        l->setWordWrap(true);
        tarihler->addWidget(l, s, 0);
        tarihler->addWidget(d, s, 1);
        ++s;
    }
    pd->addLayout(tarihler);
    pd->addStretch();
    auto* kaydirma = new QScrollArea(this);
    kaydirma->setWidget(panel);
    // Lets the panel grow with the scroll area, so scrolling starts only when the panel no longer
    // fits.
    kaydirma->setWidgetResizable(true);
    kaydirma->setMinimumWidth(430);

    QPushButton* erteleme =
        dugme(QStringLiteral("CMD_YAZDIR2"), QStringLiteral("Askerlik Erteleme Belgesi Yazdır"));
    QPushButton* belge =
        dugme(QStringLiteral("CMD_YAZDIR1"), QStringLiteral("Askerlik Belgesi Yazdır"));
    // This system has no layout of its own for it.
    belge->setEnabled(false);
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    connect(erteleme, &QPushButton::clicked, this, &frm_AskerlikDurumBelgesi::ErtelemeYazdir);

    auto* govde = new QHBoxLayout;
    // The stretch factors give extra window width to the grid, while the panel stays near its own
    // width.
    govde->addWidget(m_ogrenciler, 3);
    govde->addWidget(kaydirma, 0);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(erteleme);
    alt->addWidget(belge);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1240, 740);
}

void frm_AskerlikDurumBelgesi::listele()
{
    // Emptying the grid first keeps a repeated call from appending the students a second time.
    m_ogrenciler->setMaxRows(0);
    oku([this] {
        db::Recordset rs =
            ogrenciDb().openRecordset(QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY rowid"),
                                      db::RecordsetType::Snapshot);
        // The end is tested before the first row is read, so an empty table simply leaves an empty
        // grid.
        for (; !rs.eof(); rs.moveNext())
            SatirEkle(*m_ogrenciler, AskerlikOgrenciHucreleri(rs));
    });
}

void frm_AskerlikDurumBelgesi::ayrilmaSecenekleriniAc(bool acik)
{
    m_ayrilmaTarihiEtiketi->setEnabled(acik);
    m_ayrilmaTarihi->setEnabled(acik);
    for (QRadioButton* r : m_ayrilma) {
        r->setEnabled(acik);
        if (!acik) {
            // Qt refuses to uncheck the chosen button of an exclusive set, so exclusivity is
            // lifted for the moment of clearing and then restored. Without this the last choice
            // would stay marked after the box is unticked.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
}

void frm_AskerlikDurumBelgesi::bilgiYaz(int satir)
{
    QStringList hucreler;
    // Columns run from 1, so the text of column 1 becomes hucreler index 0. The cells are read
    // from the grid and not from the database, so the clerk's typing counts at once.
    for (int sutun = 1; sutun <= m_ogrenciler->maxCols(); ++sutun)
        hucreler << m_ogrenciler->text(satir, sutun);
    const AskerlikPaneli p = AskerlikPaneliHesapla(hucreler);
    m_metinler.at(0)->setText(p.il);
    m_metinler.at(1)->setText(p.ilce);
    m_metinler.at(2)->setText(p.mahalle);
    m_metinler.at(3)->setText(p.durum);
    m_devam->setChecked(p.devamMecburiyeti);
    // This is set the same way for every row, and being exclusive it also clears "Sınıf Geçme".
    m_gecme.at(0)->setChecked(true);
    m_metinler.at(4)->setText(p.ogrenim);
    // Hidden first and shown again only for a row with a leaving reason, so the date of a student
    // visited earlier does not remain in view.
    m_ayrilmaTarihi->setVisible(false);
    // A negative value means no leaving reason; from 0 up it is an index into m_ayrilma, so 2
    // selects "İlişiği Kesildi". Checking a button from code works while it is disabled, so
    // m_ayrildi need not be ticked.
    if (p.ayrilmaSecenegi >= 0) {
        m_ayrilma.at(p.ayrilmaSecenegi)->setChecked(true);
        if (p.ayrilmaTarihi.isValid())
            m_ayrilmaTarihi->setDate(p.ayrilmaTarihi);
        m_ayrilmaTarihi->setVisible(true);
    }
    // Indexes 5 and 6, "Sayısı" and "Askerlik Şubesi", are not written here, so text typed there
    // stays when the row changes.
    m_metinler.at(7)->setText(p.notlar);
}

void frm_AskerlikDurumBelgesi::ErtelemeYazdir()
{
    const int satir = m_ogrenciler->activeRow();
    // With no students maxRows() is 0, so any active row fails one of the two tests and nothing is
    // printed.
    if (satir < 1 || satir > m_ogrenciler->maxRows())
        return;
    // The handler lives on the stack and is handed to the preview call, so it exists until that
    // call returns. The date is read at this moment; later changes in the picker do not reach this
    // form.
    AR_KursErtelemeBelgesi isleyici(*m_ogrenciler, satir, m_bitirme->date());
    BelgeyiOnizle(QStringLiteral("students"), AR_KursErtelemeBelgesi::raporAdi(), isleyici,
                  AR_KursErtelemeBelgesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
