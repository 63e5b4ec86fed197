/*
 * Starts the transfer program for one school and year and keeps it running until its window
 * closes. The arguments and environment become an AktarimBaslangici; its root, school and year set
 * the working context and the databases, and its page chooses the window's mode. The order is
 * fixed: context, session values, databases, window, event loop. A failure on the way ends the run
 * with code 2, with its text in a message box or in the test record. The window deletes itself on
 * closing, and that deletion is what ends the event loop.
 */
#include "eokul/program/AktarimUygulamasi.h"

#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/ResimKlasorleri.h"
#include "core/startup/frmSplash.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace nuvri::eokul {

namespace {

// Has to equal the name EOkulProgramPencereleriniKaydet registers, or PencereOlustur finds no
// window.
const QString kPencere = QStringLiteral("frmInternettenBilgiAlma");
const QString kKayitDegiskeni = QStringLiteral("NUVRI_EOKUL_UI_KAYDI");

// The test hook's record: lines appended to the file the environment names.
class Kayit {
public:
    // An unset or empty environment variable gives an empty name, which turns the record off.
    explicit Kayit(QString dosya)
        : m_dosya(std::move(dosya))
    {
    }
    bool acik() const { return !m_dosya.isEmpty(); }
    // The file is opened and closed for each line, so a line is written out before the next step
    // starts. A file that cannot be opened is passed over silently.
    void yaz(const QString& anahtar, const QString& deger) const
    {
        QFile f(m_dosya);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((anahtar + u' ' + deger + u'\n').toUtf8());
    }

private:
    QString m_dosya;
};

}  // namespace

// Only the first problem found is reported, an unknown page before a bad root, school or year. The
// caller goes on only when `hata` is empty.
AktarimBaslangici BaslangicOku(const QStringList& argumanlar, const QProcessEnvironment& ortam)
{
    AktarimBaslangici b;
    b.veriKoku = ortam.value(QStringLiteral("NUVRI_ROOT")).trimmed();
    b.dersYili = ortam.value(QStringLiteral("NUVRI_DERS_YILI")).trimmed();
    const QString okul = ortam.value(QStringLiteral("NUVRI_OKUL_NO")).trimmed();
    // Going through a number drops leading zeros: "0042" becomes "42". "0", "-3" and "12a" leave
    // okulNo empty, and the message below then shows the text as it was given.
    bool sayi = false;
    const int no = okul.toInt(&sayi);
    if (sayi && no > 0)
        b.okulNo = QString::number(no);

    // Without "--open=" the student page opens. The loop does not stop at a match, so the last
    // "--open=" counts; other arguments are ignored. The prefix has 7 characters, hence mid(7).
    QString sayfa = QStringLiteral("pageone");
    for (const QString& a : argumanlar)
        if (a.startsWith(QStringLiteral("--open=")))
            sayfa = a.mid(7).trimmed();
    if (sayfa.compare(QStringLiteral("pageone"), Qt::CaseInsensitive) == 0)
        b.sayfa = AktarimSayfasi::Ogrenci;
    else if (sayfa.compare(QStringLiteral("pagethree"), Qt::CaseInsensitive) == 0)
        b.sayfa = AktarimSayfasi::IsletmeDevamsizligi;
    else if (sayfa.compare(QStringLiteral("pagefour"), Qt::CaseInsensitive) == 0)
        b.sayfa = AktarimSayfasi::OkulDevamsizligi;
    else
        b.hata = QStringLiteral("Aktarım Programı bilinmeyen bir sayfa ile başlatıldı: %1").arg(sayfa);

    if (!b.hata.isEmpty())
        return b;
    // A relative root is refused because its meaning would depend on the folder the program was
    // started from.
    if (b.veriKoku.isEmpty() || !QDir::isAbsolutePath(b.veriKoku) || !QDir(b.veriKoku).exists())
        b.hata = QStringLiteral("Aktarım Programı Nuvri'den başlatılmalıdır: veri klasörü (NUVRI_ROOT) bulunamadı.");
    else if (b.okulNo.isEmpty())
        b.hata = QStringLiteral("Aktarım Programı Nuvri'den başlatılmalıdır: okul numarası (NUVRI_OKUL_NO) geçersiz: %1")
                     .arg(okul);
    else if (!DersYiliGecerliMi(b.dersYili))
        b.hata = QStringLiteral("Aktarım Programı Nuvri'den başlatılmalıdır: ders yılı (NUVRI_DERS_YILI) geçersiz: %1")
                     .arg(b.dersYili);
    return b;
}

// Each failure after the opening step closes all databases again, so the caller has nothing to
// clean up on false.
bool YilVeritabaniniAc(const AktarimBaslangici& baslangic, QString* hata)
{
    // Must come first: the root is handed over only here, and the existence check below gets just
    // the school and the year.
    CalismaBaglamiKur(QDir::cleanPath(baslangic.veriKoku));
    if (!OkulGecisi::YilVeritabaniVar(baslangic.okulNo, baslangic.dersYili)) {
        *hata = QStringLiteral("%1 numaralı okulun %2 ders yılı veritabanı bulunamadı.")
                    .arg(baslangic.okulNo, baslangic.dersYili);
        return false;
    }
    // VeritabaniAc takes no arguments, so the school and year have to be in the session before it
    // is called.
    OturumBilgisi& o = oturum();
    o.gOkulNo = baslangic.okulNo;
    o.gDersYili = baslangic.dersYili;
    QDir::setCurrent(o.gProgramYolu);
    VeritabaniAc();
    // A failed opening shows as a null gOgrenciDb. Other databases may be open by then, so all are
    // closed.
    if (!acikVeritabanlari().gOgrenciDb) {
        *hata = QStringLiteral("%1 numaralı okulun %2 ders yılı veritabanı açılamadı.").arg(baslangic.okulNo, baslangic.dersYili);
        TumVeritabanlariniKapat();
        return false;
    }
    try {
        // The institution database may be missing; then gOkulAdi is left as it is and the start
        // goes on.
        if (acikVeritabanlari().gKurumDb)
            o.gOkulAdi = OkulListesi(kurumDb(), o.gDersYili).value(o.gOkulNo.toInt());
        ResimKlasorleriniHazirla();
        SabitBilgileriYukle();
    } catch (const db::Error& e) {
        *hata = QStringLiteral("Okulun veritabanı açılamadı.\n%1").arg(e.message());
        TumVeritabanlariniKapat();
        return false;
    }
    return true;
}

QString DevamsizlikDugmesi(AktarimSayfasi sayfa)
{
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a page is added.
    switch (sayfa) {
    case AktarimSayfasi::IsletmeDevamsizligi:
        return QStringLiteral("cmdDevamsizlikIsletme");
    case AktarimSayfasi::OkulDevamsizligi:
        return QStringLiteral("cmdDevamsizlikBilgileri_Yeni");
    case AktarimSayfasi::Ogrenci:
        break;
    }
    return {};
}

// Both attendance pages share type 1; they differ only in the button pressed later. The properties
// go in at creation because the window uses them at its first showing.
QWidget* BilgiAlmaPenceresiniAc(AktarimSayfasi sayfa, bool baglan)
{
    const int tur = sayfa == AktarimSayfasi::Ogrenci ? 0 : 1;
    QWidget* pencere = PencereOlustur(kPencere, nullptr,
                                      {{QStringLiteral("Aktarim_Turu"), tur}, {QStringLiteral("IlkAcilistaBaglan"), baglan}});
    if (!pencere)
        return nullptr;
    // Closing would otherwise only hide the window, and the `destroyed` signal that ends the
    // program would not come.
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    const QString dugmeAdi = DevamsizlikDugmesi(sayfa);
    auto* bilgiAlma = qobject_cast<frmInternettenBilgiAlma*>(pencere);
    if (baglan && bilgiAlma && !dugmeAdi.isEmpty()) {
        // Pressed after the first connection, from the event loop (not inside the window's own
        // first-showing work), as the user would press it.
        QPointer<QWidget> p(pencere);
        // Connected before show(), since the first showing leads to this signal. The window may be
        // closed before the timer fires, so the lambda checks the pointer again; a button that is
        // not found is skipped.
        QObject::connect(bilgiAlma, &frmInternettenBilgiAlma::IlkEtkinlesmeBitti,
                         pencere, [p, dugmeAdi] {
                             QTimer::singleShot(0, p, [p, dugmeAdi] {
                                 if (auto* d = p ? p->findChild<QPushButton*>(dugmeAdi) : nullptr)
                                     d->click();
                             });
                         });
    }
    pencere->show();
    return pencere;
}

int AktarimProgramiCalistir(const QStringList& argumanlar, const QProcessEnvironment& ortam)
{
    BolgeselAyarlariYap();
    const Kayit kayit(ortam.value(kKayitDegiskeni));
    // Returns the exit code as well, so each failing step can end with `return hataVer(...)`.
    auto hataVer = [&kayit](const QString& metin) {
        if (kayit.acik())
            kayit.yaz(QStringLiteral("hata"), metin);
        else
            ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Aktarım Programı"));
        return 2;
    };

    const AktarimBaslangici baslangic = BaslangicOku(argumanlar, ortam);
    if (!baslangic.hata.isEmpty())
        return hataVer(baslangic.hata);
    QString hata;
    if (!YilVeritabaniniAc(baslangic, &hata))
        return hataVer(hata);

    // With the test record on, the window does not connect, and so no attendance button is pressed
    // either.
    QWidget* pencere = BilgiAlmaPenceresiniAc(baslangic.sayfa, !kayit.acik());
    if (!pencere) {
        TumVeritabanlariniKapat();
        return hataVer(QStringLiteral("E-Okul penceresi (%1) bu kurulumda bulunmuyor.").arg(kPencere));
    }
    QObject::connect(pencere, &QObject::destroyed, qApp, &QCoreApplication::quit);
    if (kayit.acik()) {
        kayit.yaz(QStringLiteral("pencere"), pencere->objectName());
        kayit.yaz(QStringLiteral("okul"), oturum().gOkulAdi);
        kayit.yaz(QStringLiteral("Aktarim_Turu"), pencere->property("Aktarim_Turu").toString());
        // Records the button the page would press; the student page has none and writes no line.
        if (const QString dugme = DevamsizlikDugmesi(baslangic.sayfa); !dugme.isEmpty())
            kayit.yaz(QStringLiteral("dugme"), dugme);
        // Long enough for the starter to see the process run.
        QTimer::singleShot(1500, pencere, &QWidget::close);
    }
    // The databases stay open until the event loop has ended, so the window can use them up to its
    // closing.
    const int kod = QApplication::exec();
    TumVeritabanlariniKapat();
    return kod;
}

}  // namespace nuvri::eokul
