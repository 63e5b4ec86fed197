/*
 * Makes the helper kit ready: ends its processes, installs it when its folder is missing, and
 * brings its programs to the versions the server lists. The menu route shows a progress window and
 * waits for the setup program, while the browser route starts the setup and asks the user to come
 * back. Setup packages, the Chrome package and update archives pass imzaDogru before they are
 * expanded. The manifest in the kit folder links one check to the next, as it records which
 * versions are in place. Unreachable servers end a check quietly, while a malformed manifest
 * throws KitHatasi to the caller.
 */
#include "jobnotice/kit/SigortaAktarim.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/ImzaliIndirme.h"
#include "platform/archive/Archive.h"
#include "platform/net/Download.h"
#include "platform/net/Http.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace nuvri::sigortakiti {

namespace {

const QString kBaslangic = QStringLiteral("---- GÜNCELLEME KONTROLÜ BAŞLADI ----");
const QString kBitis = QStringLiteral("---- GÜNCELLEME KONTROLÜ BİTTİ ----");

void mesaj(const QString& metin, ui::Icon simge, const QString& baslik = QString())
{
    ui::messageBox(metin, ui::Buttons::Ok, simge, baslik);
}

QString dogrulanamadiMetni(const QString& neden)
{
    return QStringLiteral("Kurulum dosyası doğrulanamadı; dosya silindi, içindeki hiçbir şey çalıştırılmadı.\n") + neden;
}

// A member name from the server becomes part of paths and addresses: only a plain file name.
bool duzDosyaAdi(const QString& ad)
{
    // So "quenvira.py" passes, while an empty name, "..", "a/b.exe" and "a\b.exe" are refused.
    return !ad.isEmpty() && !ad.contains(u'/') && !ad.contains(u'\\') && ad != u"." && ad != u".."
           && !ad.contains(QChar(0));
}

// A file of the expected name anywhere below the folder, depth first with each folder's own
// files before its subfolders; else the first program (".exe") met in the same walk.
QString dosyaAra(const QString& klasor, const QString& beklenen, bool programKabul)
{
    QDir d(klasor);
    const QFileInfoList dosyalar = d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    // With programKabul an ".exe" counts as much as the expected name, so whichever comes first in
    // name order is returned. GuncellemeZipIndirCikar therefore searches once without it first.
    for (const QFileInfo& f : dosyalar)
        if (f.fileName().compare(beklenen, Qt::CaseInsensitive) == 0
            || (programKabul && f.suffix().compare(QStringLiteral("exe"), Qt::CaseInsensitive) == 0))
            return f.filePath();
    for (const QFileInfo& alt : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        // A linked folder could lead out of the expanded archive or back into it without end.
        if (alt.isSymLink())
            continue;
        const QString bulunan = dosyaAra(alt.filePath(), beklenen, programKabul);
        if (!bulunan.isEmpty())
            return bulunan;
    }
    return {};
}

// The first program directly in the folder.
QString ilkProgram(const QString& klasor)
{
    // Subfolders are not searched. With several programs the first by name is taken, and an empty
    // result tells the callers that the archive brought no setup.
    const QStringList programlar = QDir(klasor).entryList({QStringLiteral("*.exe")}, QDir::Files, QDir::Name);
    return programlar.isEmpty() ? QString() : QDir(klasor).filePath(programlar.first());
}

// The manifest as the kit writes it: one member a line.
QString surumMetni(const SurumListesi& uyeler)
{
    // Gives, for example, the line "quenvira.py": "1.0.0" in two-space indentation, with a comma
    // after every member but the last. Names and versions are written without escaping, in the
    // simple form that BasitJsonOku reads back.
    QStringList satirlar{QStringLiteral("{")};
    for (qsizetype i = 0; i < uyeler.size(); ++i)
        satirlar << QStringLiteral("  \"%1\": \"%2\"%3")
                        .arg(uyeler[i].ad, uyeler[i].surum, i + 1 < uyeler.size() ? QStringLiteral(",") : QString());
    satirlar << QStringLiteral("}");
    // The text ends without a line break; WriteTextFile and VarsayilanSurumMetni add the final CR
    // LF themselves.
    return satirlar.join(QStringLiteral("\r\n"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The please-wait window of the menu route. An operation closes it only when it opened it.
class SigortaAktarim::Bekleme {
public:
    // When etkin is false the window never becomes visible, and the other methods then do nothing.
    // The callers can thus use the same calls on both routes.
    explicit Bekleme(bool etkin)
        : m_etkin(etkin)
    {
    }
    ~Bekleme() { kapat(true); }

    // Shows it when it is not visible; true when this call opened it.
    bool goster(int azami)
    {
        // A nested operation gets false here and passes it to kapat later, which leaves the outer
        // operation's window open.
        if (!m_etkin || m_gorunur)
            return false;
        m_gorunur = true;
        m_azami = azami;
        m_deger = 0;
        m_metin = QStringLiteral("İşlem devam ediyor, lütfen bekleyiniz...");
        ui::dialogs().showProgress(m_metin, m_azami);
        return true;
    }
    void metin(const QString& metin)
    {
        if (!m_gorunur)
            return;
        m_metin = metin;
        ui::dialogs().setProgress(m_deger, metin);
    }
    void adim()
    {
        if (!m_gorunur)
            return;
        // Past the maximum the bar starts over: with a maximum of 5 it goes from 5 back to 0.
        m_deger = m_deger < m_azami ? m_deger + 1 : 0;
        ui::dialogs().setProgress(m_deger);
    }
    void azami(int yeni)
    {
        if (!m_gorunur)
            return;
        m_azami = yeni;
        // A value beyond the new maximum would not fit the bar, so it restarts at 0.
        if (m_deger > yeni)
            m_deger = 0;
        ui::dialogs().showProgress(m_metin, m_azami);
        ui::dialogs().setProgress(m_deger);
    }
    void kapat(bool acan)
    {
        // Closing twice is harmless, as the second call finds m_gorunur false. That lets
        // operations close the window before a message and still keep a BeklemeKapatici for the
        // other ways out.
        if (acan && m_gorunur) {
            ui::dialogs().hideProgress();
            m_gorunur = false;
        }
    }

private:
    bool m_etkin;
    bool m_gorunur = false;
    int m_azami = 0;
    int m_deger = 0;
    QString m_metin;
};

namespace {

// Closes the window on every way out of the operation that opened it.
class BeklemeKapatici {
public:
    BeklemeKapatici(std::function<void()> kapat)
        : m_kapat(std::move(kapat))
    {
    }
    ~BeklemeKapatici() { m_kapat(); }

private:
    std::function<void()> m_kapat;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

SurumListesi BasitJsonOku(const QString& metin)
{
    // Reads a flat list of name and version pairs, not JSON in general. Braces, CR LF and tabs are
    // removed, the rest is split at commas, and quotes are dropped from both halves. A version
    // must therefore hold no comma and no colon: "x": "1:2" is cut at the second colon and gives
    // version 1.
    QString duz = metin;
    duz.remove(u'{').remove(u'}').remove(QStringLiteral("\r\n")).remove(u'\t');
    SurumListesi uyeler;
    QSet<QString> gorulen;
    for (const QString& parca : duz.split(u',')) {
        const qsizetype ilk = parca.indexOf(u':');
        // Skips pieces without a pair, such as the one after a trailing comma. Empty text thus
        // gives an empty list.
        if (ilk < 0)
            continue;
        const qsizetype ikinci = parca.indexOf(u':', ilk + 1);
        QString anahtar = parca.left(ilk).trimmed().remove(u'"');
        QString deger = parca.mid(ilk + 1, ikinci < 0 ? -1 : ikinci - ilk - 1).trimmed().remove(u'"');
        // Two versions for one name would leave open which one counts, so the whole text is
        // rejected. Both SigortaProgramiHazirla and the browser choice window catch this and show
        // the message.
        if (gorulen.contains(anahtar))
            throw KitHatasi(QStringLiteral("Sürüm dosyasında aynı anahtar birden çok kez geçiyor: ") + anahtar);
        gorulen.insert(anahtar);
        uyeler.append({anahtar, deger});
    }
    return uyeler;
}

QByteArray VarsayilanSurumMetni()
{
    // Has the same form as the manifest that GuncellemeKontrol writes. These three members are
    // fetched at the next check when the server lists another version for them.
    return surumMetni({{QStringLiteral("quenvira.py"), QStringLiteral("1.0.0")},
                       {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                       {QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}})
               .toLatin1()
           + "\r\n";
}

// m_islemler gets its own copy of the environment, made from the member because the parameter has
// been moved from. The class must therefore declare m_ortam before m_islemler.
SigortaAktarim::SigortaAktarim(KitOrtami ortam, Yol yol)
    : m_ortam(std::move(ortam))
    , m_yol(yol)
    , m_islemler(m_ortam)
    , m_bekleme(std::make_unique<Bekleme>(yol == Yol::Menu))
{
}

// Defined here because destroying m_bekleme needs the complete Bekleme type, which exists only in
// this source.
SigortaAktarim::~SigortaAktarim() = default;

// Logs a failure but leaves the file where it is; the caller must delete it and must not expand
// it. The reason is handed out when the caller passes a place for it.
bool SigortaAktarim::imzaDogru(const QString& dosya, const QString& adres, QString* neden) const
{
    QString hata;
    if (IndirilenDosyaDogrula(dosya, adres, &hata))
        return true;
    log(QStringLiteral("HATA: İmza doğrulanamadı: %1 (%2)").arg(adres, hata));
    if (neden)
        *neden = hata;
    return false;
}

// Runs the same steps in the same order as the browser choice window. True means that the kit is
// installed and the check ran through, not that the kit is up to date: an unreachable server or a
// declined update also ends in true.
bool SigortaAktarim::SigortaProgramiHazirla(bool mesajGoster)
{
    try {
        // Processes are ended first, so that they hold no kit files when the later steps replace
        // them.
        KapatPythonProcess();
        if (!SigortaAktarimVarmi())
            return false;
        VarsayilanVersiyonYaz();
        GuncellemeKontrol();
        if (mesajGoster)
            mesaj(QStringLiteral("Sigorta Sayfası açılacaktır. Lütfen bekleyiniz"), ui::Icon::Information, QStringLiteral("Bilgi"));
        return true;
    } catch (const KitHatasi& e) {
        // Closes the window whoever opened it, so that it does not stand beside the error message.
        // Nothing happens when leaving the failed operation has closed it already.
        m_bekleme->kapat(true);
        mesaj(QStringLiteral("Hazırlık/Güncelleme sırasında hata oluştu!\n") + e.metin(), ui::Icon::Critical,
              QStringLiteral("Hata"));
        return false;
    } catch (const std::exception& e) {
        m_bekleme->kapat(true);
        mesaj(QStringLiteral("Hazırlık/Güncelleme sırasında hata oluştu!\n") + QString::fromLocal8Bit(e.what()),
              ui::Icon::Critical, QStringLiteral("Hata"));
        return false;
    }
}

// The existing folder is the whole test; its content is not looked at. When it is missing, the
// menu route can still return true after a finished setup, while the browser route returns false
// even when the setup was started.
bool SigortaAktarim::SigortaAktarimVarmi()
{
    if (QFileInfo(m_ortam.kitKlasoru).isDir())
        return true;
    return menuYolu() ? kurulumuMenudenYap() : kurulumuTarayicidanYap();
}

bool SigortaAktarim::kurulumuMenudenYap()
{
    const bool acti = m_bekleme->goster(5);
    // Covers the ways out that do not close the window themselves. The explicit calls below come
    // before each message box, so that the message does not compete with the progress window.
    BeklemeKapatici kapatici([this, acti] { m_bekleme->kapat(acti); });
    m_bekleme->metin(QStringLiteral("Kurulum paketi indiriliyor..."));
    const QString adres = m_ortam.sunucu + QStringLiteral("Pelvanor_Setup.zip");
    // A folder of this run's own, made atomically and open to this user alone, so that nobody
    // else who can write into the temporary folder can prepare what runs. It stays, as the
    // staging folder always did.
    QTemporaryDir ozel(m_ortam.geciciDosya(QStringLiteral("SigortaAktarimVarmi-XXXXXX")));
    // The setup program runs from this folder, so it must outlive this function. A failed download
    // or signature check removes it by hand, since nothing in it is needed then.
    ozel.setAutoRemove(false);
    const QString arsiv = ozel.filePath(QStringLiteral("Pelvanor_Setup.zip"));
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.followRedirects = true;
    // The order matters: without a server address or a valid folder no download is tried.
    if (m_ortam.sunucu.isEmpty() || !ozel.isValid() || !net::download(istek, arsiv).ok) {
        ozel.remove();
        m_bekleme->kapat(acti);
        mesaj(QStringLiteral("Dosya indirilemedi. İnternet bağlantınızı kontrol edin."), ui::Icon::Critical,
              QStringLiteral("İndirme Hatası"));
        return false;
    }
    // Comes before the expansion, so nothing from an archive that fails the check is unpacked or
    // run.
    if (QString neden; !imzaDogru(arsiv, adres, &neden)) {
        ozel.remove();
        m_bekleme->kapat(acti);
        mesaj(dogrulanamadiMetni(neden), ui::Icon::Critical, QStringLiteral("Doğrulama Hatası"));
        return false;
    }

    m_bekleme->adim();
    m_bekleme->metin(QStringLiteral("Arşiv çıkarılıyor..."));
    // Only what this archive brings may run: the folder is the run's own.
    const QString sahne = ozel.filePath(QStringLiteral("SigortaAktarimVarmi"));
    const archive::ExpandResult cikan = archive::expand(arsiv, sahne);
    if (!cikan.ok) {
        m_bekleme->kapat(acti);
        mesaj(QStringLiteral("ZIP dosyası açılamadı!\n") + cikan.error, ui::Icon::Critical, QStringLiteral("Hata"));
        return false;
    }

    m_bekleme->adim();
    const QString kurulum = ilkProgram(sahne);
    if (kurulum.isEmpty()) {
        m_bekleme->kapat(acti);
        mesaj(QStringLiteral("Kurulum dosyası çıkarılamadı! Klasör açılıyor."), ui::Icon::Critical);
        // Hands over the staging folder so that the user can see what the archive contained.
        DosyaAc(sahne);
        return false;
    }
    m_bekleme->metin(QStringLiteral("Kurulum başlatılıyor..."));
    mesaj(QStringLiteral("Kurulum penceresi açılacak. Lütfen kurulumu tamamlayın.\nKurulum kapandığında işlem otomatik devam edecektir."),
          ui::Icon::Information, QStringLiteral("Kurulum"));
    m_bekleme->kapat(acti);
    // The expanded file may lack the execute permission, and without it the setup could not be
    // started.
    QFile::setPermissions(kurulum, QFile::permissions(kurulum) | QFile::ExeOwner | QFile::ExeUser);
    proc::StartOptions secenek;
    secenek.workingFolder = sahne;
    secenek.hidden = false;
    // The callback keeps the program's windows responding while the setup is open.
    const proc::RunResult calisma = proc::run(kurulum, {}, secenek, [] { QCoreApplication::processEvents(); });
    if (!calisma.started) {
        mesaj(calisma.error, ui::Icon::Critical, QStringLiteral("Kurulum"));
        return false;
    }
    // The setup's exit code is not consulted. The kit folder is what marks the kit as installed,
    // so its absence means a setup that was cancelled or failed.
    if (!QFileInfo(m_ortam.kitKlasoru).isDir()) {
        mesaj(QStringLiteral("Kurulum tamamlanmamış görünüyor. İşlem iptal edildi."), ui::Icon::Warning);
        return false;
    }
    // The expanded setup stays in the run's folder; just the archive is deleted.
    QFile::remove(arsiv);
    return true;
}

// Differs from the menu route in its ending: the setup is started detached, so this function
// cannot know the outcome and returns false on every path. The caller stops there, and a later
// call finds the kit folder if the setup was finished.
bool SigortaAktarim::kurulumuTarayicidanYap()
{
    mesaj(QStringLiteral("Sigorta aktarım kurulum dosyası indirilecek. Lütfen bekleyiniz..."), ui::Icon::Information,
          QStringLiteral("İndiriliyor"));
    const QString adres = m_ortam.sunucu + QStringLiteral("Pelvanor_Setup.rar");
    // A folder of this run's own, made atomically and open to this user alone, so that nobody
    // else who can write into the temporary folder can prepare what runs. It stays, as the
    // staging folder always did.
    QTemporaryDir ozel(m_ortam.geciciDosya(QStringLiteral("SigortaAktarimVarmi-XXXXXX")));
    ozel.setAutoRemove(false);
    const QString arsiv = ozel.filePath(QStringLiteral("Pelvanor_Setup.rar"));
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.followRedirects = true;
    // Needs a server address and a valid private folder before the download is tried; a failure
    // takes the folder away with it.
    if (m_ortam.sunucu.isEmpty() || !ozel.isValid() || !net::download(istek, arsiv).ok) {
        ozel.remove();
        mesaj(QStringLiteral("Dosya indirilemedi, lütfen internet bağlantınızı ve adresi kontrol edin."), ui::Icon::Critical,
              QStringLiteral("Hata"));
        return false;
    }
    if (QString neden; !imzaDogru(arsiv, adres, &neden)) {
        ozel.remove();
        mesaj(dogrulanamadiMetni(neden), ui::Icon::Critical, QStringLiteral("Doğrulama Hatası"));
        return false;
    }
    mesaj(QStringLiteral("Kurulum dosyası indirildi. Çıkartılıyor..."), ui::Icon::Information, QStringLiteral("Kurulum"));
    const QString sahne = ozel.filePath(QStringLiteral("SigortaAktarimVarmi"));
    const archive::ExpandResult cikan = archive::expand(arsiv, sahne);
    // A failed expansion and an archive without a program both end as an empty path and share one
    // message; the error text is added when there is one.
    const QString kurulum = cikan.ok ? ilkProgram(sahne) : QString();
    if (kurulum.isEmpty()) {
        mesaj(QStringLiteral("Kurulum dosyası çıkarılamadı! Lütfen temp klasörünü kontrol edin.")
                  + (cikan.error.isEmpty() ? QString() : u'\n' + cikan.error),
              ui::Icon::Critical, QStringLiteral("Kurulum Hatası"));
        DosyaAc(sahne);
        return false;
    }
    QFile::setPermissions(kurulum, QFile::permissions(kurulum) | QFile::ExeOwner | QFile::ExeUser);
    proc::StartOptions secenek;
    secenek.workingFolder = sahne;
    secenek.hidden = false;
    if (QString hata; !proc::startDetached(kurulum, {}, secenek, nullptr, &hata)) {
        mesaj(hata, ui::Icon::Critical, QStringLiteral("Kurulum Hatası"));
        return false;
    }
    mesaj(QStringLiteral("Kurulum başlatıldı. Lütfen Chrome'a tıklayın..."), ui::Icon::Information, QStringLiteral("Kurulum"));
    // The running setup was started from the expanded copy, so the archive is no longer needed.
    QFile::remove(arsiv);
    if (QFileInfo::exists(arsiv))
        log(QStringLiteral("UYARI: Kurulum RAR silinemedi: ") + arsiv);
    else
        log(QStringLiteral("BİLGİ: Kurulum RAR silindi: ") + arsiv);
    // The setup runs on by itself; the user gives the command again once it has finished.
    return false;
}

void SigortaAktarim::VarsayilanVersiyonYaz()
{
    // An existing manifest is left alone because it records the versions in place; overwriting it
    // would make current programs look outdated. A missing kit folder is not created here either.
    if (!QFileInfo(m_ortam.kitKlasoru).isDir() || QFileInfo::exists(m_ortam.surumDosyasi()))
        return;
    QFile f(m_ortam.surumDosyasi());
    // A failed write is not reported. GuncellemeKontrol then finds no manifest and treats every
    // member on the server as outdated.
    if (f.open(QIODevice::WriteOnly))
        f.write(VarsayilanSurumMetni());
}

// Compares the server's manifest with the local one, fetches the members that differ once the user
// agrees, and records what was replaced. Problems with the server or with single members are
// logged and do not throw; a manifest with a repeated key does throw, from BasitJsonOku.
void SigortaAktarim::GuncellemeKontrol()
{
    const bool acti = m_bekleme->goster(10);
    BeklemeKapatici kapatici([this, acti] { m_bekleme->kapat(acti); });
    m_bekleme->metin(QStringLiteral("Güncelleme başlıyor..."));
    // The log starts anew with each check, so it does not grow from one check to the next.
    QFile::remove(m_ortam.logDosyasi());
    log(kBaslangic);

    m_bekleme->metin(QStringLiteral("Sunucu JSON alınıyor..."));
    const QString adres = m_ortam.sunucu + QStringLiteral("sigortaversion.json");
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.followRedirects = true;
    istek.totalTimeout = std::chrono::seconds(60);
    // Without a server address no request is made; the empty answer then takes the same way out as
    // a failed one.
    const net::HttpResponse cevap = m_ortam.sunucu.isEmpty() ? net::HttpResponse{} : net::perform(istek);
    const QString sunucuMetni = cevap.ok && cevap.status == 200 ? QString::fromUtf8(cevap.body) : QString();
    if (sunucuMetni.isEmpty()) {
        log(QStringLiteral("HATA: Sunucu JSON okunamadı: ") + adres);
        // Returning normally lets the installed kit be used while the server cannot be reached.
        return;
    }
    m_bekleme->adim();
    log(QStringLiteral("BİLGİ: Sunucudan JSON alındı."));
    const SurumListesi sunucuda = BasitJsonOku(sunucuMetni);

    m_bekleme->metin(QStringLiteral("Lokal sürüm okunuyor..."));
    std::optional<SurumListesi> yerelde;
    if (QFileInfo::exists(m_ortam.surumDosyasi())) {
        // A manifest that cannot be read comes back as empty text and so as an empty list, which
        // makes the members on the server count as outdated.
        yerelde = BasitJsonOku(m_islemler.ReadTextFile(m_ortam.surumDosyasi()));
        log(QStringLiteral("BİLGİ: Lokal JSON okundu."));
    } else {
        log(QStringLiteral("BİLGİ: Lokal JSON yok, ilk kurulum gibi güncellenecek."));
    }
    m_bekleme->adim();

    m_bekleme->metin(QStringLiteral("Chrome paketi kontrol ediliyor..."));
    // Stands before the comparison, so a missing Chrome folder is fetched even when no member has
    // changed. Its failure is shown to the user but does not stop the check.
    EnsureChromeWin32_Sigorta();
    m_bekleme->adim();
    // The number of steps depends on the server's list; with 3 members the maximum becomes 11.
    m_bekleme->azami(int(sunucuda.size()) + 8);

    // Gives nothing both when there is no local manifest and when it lacks the name. Names are
    // compared with letter case.
    auto yerelSurum = [&yerelde](const QString& ad) -> std::optional<QString> {
        if (yerelde)
            for (const SurumUyesi& u : *yerelde)
                if (u.ad == ad)
                    return u.surum;
        return std::nullopt;
    };
    // Versions are compared as text for being different, not for being newer. With 1.0.0 here,
    // 1.2.0 and 0.9.0 on the server both lead to a download, and so does a member with no local
    // version.
    QList<SurumUyesi> eskiler;
    for (const SurumUyesi& u : sunucuda)
        if (yerelSurum(u.ad) != u.surum)
            eskiler.append(u);
    m_bekleme->adim();

    if (eskiler.isEmpty()) {
        m_bekleme->metin(QStringLiteral("Güncel. Güncellenecek dosya yok."));
        m_bekleme->adim();
        log(kBitis);
        return;
    }
    if (ui::messageBox(QStringLiteral("Güncelleme işlemi yapılacak. Devam edilsin mi?"), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("Güncelleme Onayı"))
        != ui::Answer::Yes) {
        log(QStringLiteral("BİLGİ: Kullanıcı güncellemeyi iptal etti."));
        // The manifest is left unchanged, so the next check asks again.
        return;
    }
    mesaj(QStringLiteral("Güncelleme işlemi birkaç dakika sürebilir. Lütfen bekleyiniz. Bittiğinde ekran açılacak..."),
          ui::Icon::Information, QStringLiteral("Güncelleme"));
    log(QStringLiteral("BİLGİ: Güncelleme gerekli, process kapatılıyor..."));
    m_bekleme->metin(QStringLiteral("Çalışan süreçler kapatılıyor..."));
    // Processes may have been started since the preparation ended them, and the wait for the
    // user's answer leaves time for that. The pause after it gives the system time to let go of
    // the files.
    KapatPythonProcess();
    if (m_ortam.bekle)
        m_ortam.bekle(3000);
    m_bekleme->adim();

    QSet<QString> yenilenen;
    for (const SurumUyesi& u : eskiler) {
        // The archive and the program share the name before the last dot: "quenvira.py" leads to
        // quenvira.zip and quenvira.exe, and "chromedriver.exe" to chromedriver.zip and itself. A
        // name like ".py" leaves nothing before the dot and is refused below.
        const qsizetype nokta = u.ad.lastIndexOf(u'.');
        const QString taban = nokta < 0 ? u.ad : u.ad.left(nokta);
        const QString beklenen = u.ad.toLower().endsWith(QStringLiteral(".exe")) ? u.ad : taban + QStringLiteral(".exe");
        const QString arsivAdresi = m_ortam.sunucu + taban + QStringLiteral(".zip");
        m_bekleme->metin(QStringLiteral("İndiriliyor: ") + taban + QStringLiteral(".zip"));
        QString bulunan;
        bool tamam = false;
        // Checked before the name is used for a download or a file, since it comes from the
        // server. One bad or failed member does not stop the others.
        if (!duzDosyaAdi(u.ad) || taban.isEmpty()) {
            log(QStringLiteral("HATA: Geçersiz dosya adı: ") + u.ad);
        } else if (GuncellemeZipIndirCikar(arsivAdresi, m_ortam.updatesKlasoru(), beklenen, bulunan)) {
            // The file keeps the name it had in the archive, which differs from the expected one
            // when another program was accepted in its place.
            const QString ad = QFileInfo(bulunan).fileName();
            m_bekleme->metin(QStringLiteral("Kopyalanıyor: ") + ad);
            // A replacement planned for the next start counts as done too, so the manifest gets
            // the new version and the member is not downloaded again.
            tamam = DosyaDegistir(bulunan, m_ortam.kitDosyasi(ad)) != Degisim::Yapilamadi;
        } else if (menuYolu()) {
            log(QStringLiteral("HATA: ZIP işlenemedi: ") + arsivAdresi);
        }
        if (tamam)
            yenilenen.insert(u.ad);
        m_bekleme->adim();
    }

    // The server's version only for what was replaced; a member that failed keeps its old
    // version (or stays absent), so the next check fetches it again.
    m_bekleme->metin(QStringLiteral("Versiyon dosyası yazılıyor..."));
    // If a member goes from 1.0.0 to 1.2.0 and fails, 1.0.0 is written again; a failed member
    // without a local version is left out. Names that the server no longer lists drop out of the
    // file.
    SurumListesi yeni;
    for (const SurumUyesi& u : sunucuda) {
        const bool eski = yerelSurum(u.ad) != u.surum;
        if (!eski || yenilenen.contains(u.ad))
            yeni.append(u);
        else if (const std::optional<QString> onceki = yerelSurum(u.ad))
            yeni.append({u.ad, *onceki});
    }
    m_islemler.WriteTextFile(m_ortam.surumDosyasi(), surumMetni(yeni));
    m_bekleme->adim();

    m_bekleme->metin(QStringLiteral("Geçici dosyalar temizleniyor..."));
    // Planned replacements do not need this folder any more, because their ".new" copies lie
    // beside the files they will replace.
    m_islemler.KlasorSilZorla(m_ortam.updatesKlasoru());
    m_bekleme->adim();
    log(kBitis);
}

// Fetches the Chrome package when its folder is missing. Failures are logged and shown but not
// returned, so GuncellemeKontrol carries on with the other members.
void SigortaAktarim::EnsureChromeWin32_Sigorta()
{
    const QString klasor = m_ortam.kitDosyasi(QStringLiteral("chrome-win32"));
    // Presence alone decides; an existing folder is not compared with the server's package.
    if (QFileInfo(klasor).isDir()) {
        log(QStringLiteral("chrome-win32 klasörü zaten mevcut, indirme atlandı."));
        return;
    }
    // Called from GuncellemeKontrol on the menu route this gives false, as the window is already
    // open. The kapat(acti) calls below then leave it to its owner.
    const bool acti = m_bekleme->goster(4);
    BeklemeKapatici kapatici([this, acti] { m_bekleme->kapat(acti); });
    auto hata = [this, acti](const QString& metin) {
        m_bekleme->kapat(acti);
        mesaj(metin, ui::Icon::Critical);
    };
    m_bekleme->metin(QStringLiteral("Chrome paketi indiriliyor..."));
    const QString adres = m_ortam.sunucu + QStringLiteral("chrome-win32.zip");
    // Into a folder of this run's own (made atomically, for this user alone, removed at the
    // end): a file of that name that someone else put into the shared temporary folder first
    // neither blocks the download nor takes the package's place.
    QTemporaryDir ozel(m_ortam.geciciDosya(QStringLiteral("chrome-win32-XXXXXX")));
    const QString paket = ozel.filePath(QStringLiteral("chrome-win32.zip"));
    if (!ozel.isValid()) {
        log(QStringLiteral("HATA: chrome-win32.zip için geçici klasör oluşturulamadı: ") +
            ozel.errorString());
        hata(QStringLiteral("chrome-win32.zip indirilemedi: geçici klasörde yer açılamadı (%1).")
                 .arg(ozel.errorString()));
        return;
    }
    // The menu route tries the download once. The browser route first asks for the size and then
    // makes up to three attempts, rejecting files that came out shorter.
    if (menuYolu()) {
        net::HttpRequest istek;
        istek.url = adres;
        istek.localFiles = true;
        istek.followRedirects = true;
        const net::DownloadResult r = m_ortam.sunucu.isEmpty() ? net::DownloadResult{} : net::download(istek, paket);
        if (!r.ok) {
            log(QStringLiteral("HATA: chrome-win32.zip indirilemedi! Hata kodu: %1").arg(r.status));
            hata(QStringLiteral("chrome-win32.zip indirilemedi. İnternet bağlantınızı kontrol edin."));
            return;
        }
    } else {
        log(QStringLiteral("chrome-win32 klasörü yok, indirme başlıyor..."));
        // A size of 0 means unknown and switches the length test off.
        const qint64 boyut = m_ortam.sunucu.isEmpty() ? 0 : m_islemler.UzakDosyaBoyutu(adres);
        if (m_ortam.sunucu.isEmpty() || !m_islemler.IndirYenidenDene(adres, paket, boyut)) {
            log(QStringLiteral("HATA: chrome-win32.zip indirilemedi!"));
            hata(QStringLiteral("chrome-win32.zip indirilemedi. İnternet bağlantınızı kontrol edin."));
            return;
        }
    }
    // Must pass before the expansion, which copies the content straight into the kit folder.
    if (QString neden; !imzaDogru(paket, adres, &neden)) {
        QFile::remove(paket);
        hata(QStringLiteral("chrome-win32.zip doğrulanamadı; dosya silindi.\n") + neden);
        return;
    }
    log(QStringLiteral("BİLGİ: chrome-win32.zip indirildi: ") + paket);
    m_bekleme->adim();
    m_bekleme->metin(QStringLiteral("Chrome paketi çıkarılıyor..."));
    // Deletes the package whether it succeeds or not, so the steps after it cannot read the
    // package again.
    if (!m_islemler.ExpandZipToFolder(paket, m_ortam.kitKlasoru, QStringLiteral("chrome-win32"))) {
        log(QStringLiteral("HATA: chrome-win32.zip çıkarılamadı!"));
        hata(QStringLiteral("chrome-win32.zip çıkarılamadı. Arşiv bozuk olabilir."));
        return;
    }
    log(QStringLiteral("BİLGİ: chrome-win32 başarıyla çıkarıldı."));
    m_bekleme->adim();
    m_bekleme->metin(QStringLiteral("Kurulum doğrulanıyor..."));
    // The expansion also accepts a mere file of that name or one deeper in the archive, so the
    // folder itself is checked here.
    if (!QFileInfo(klasor).isDir()) {
        log(QStringLiteral("HATA: chrome-win32 klasörü bulunamadı!"));
        hata(QStringLiteral("chrome-win32 klasörü çıkarılamadı. Güncelleme başarısız."));
        return;
    }
    log(QStringLiteral("BİLGİ: chrome-win32 klasörü bulundu."));
    m_bekleme->adim();
    m_bekleme->metin(QStringLiteral("Temizlik yapılıyor..."));
    QFile::remove(paket);
    m_bekleme->adim();
    m_bekleme->kapat(acti);
    mesaj(QStringLiteral("chrome-win32 başarıyla indirildi ve kuruldu."), ui::Icon::Information);
}

bool SigortaAktarim::GuncellemeZipIndirCikar(const QString& adres, const QString& updatesKlasoru,
                                              const QString& beklenenDosya, QString& bulunan)
{
    // The part after the last slash: an address ending in "/quenvira.zip" gives "quenvira.zip".
    const QString arsivAdi = adres.mid(adres.lastIndexOf(u'/') + 1);
    const QString arsiv = updatesKlasoru + u'/' + arsivAdi;
    QDir().mkpath(updatesKlasoru);
    m_bekleme->metin(QStringLiteral("İndiriliyor: ") + arsivAdi);
    m_islemler.DownloadBinaryFile(adres, arsiv);
    // The archive's presence decides here, and the signature check that follows decides whether
    // its content may be used.
    if (!QFileInfo(arsiv).isFile()) {
        log(QStringLiteral("HATA: ZIP indirilemedi: ") + adres);
        return false;
    }
    if (!imzaDogru(arsiv, adres)) {
        QFile::remove(arsiv);
        return false;
    }

    // Gives each expected program its own folder, so files of another member cannot be found by
    // mistake: "quenvira.exe" is expanded into "updates_quenvira_exe". The name is copied first
    // because replace changes the string it is called on.
    const QString klasor = updatesKlasoru + QStringLiteral("/updates_") + QString(beklenenDosya).replace(u'.', u'_');
    m_bekleme->metin(QStringLiteral("Çıkarılıyor: ") + arsivAdi);
    const archive::ExpandResult cikan = archive::expandFresh(arsiv, klasor);
    if (!cikan.ok) {
        log(QStringLiteral("HATA: Arşiv çıkarılamadı: ") + cikan.error);
        return false;
    }

    // The expansion is complete when expand returns: one search is enough.
    m_bekleme->metin(QStringLiteral("Dosya aranıyor: ") + beklenenDosya);
    // Two passes let the expected name win wherever it lies. With "a.exe" at the top and
    // "quenvira.exe" in a subfolder, a single pass that accepts programs would return "a.exe".
    QString yol = dosyaAra(klasor, beklenenDosya, false);
    if (yol.isEmpty())
        yol = dosyaAra(klasor, beklenenDosya, true);
    if (yol.isEmpty()) {
        log(QStringLiteral("HATA: ZIP çıkarıldı ama beklenen dosya bulunamadı: ") + beklenenDosya);
        return false;
    }
    // Set on success alone; after a false return the caller's string is unchanged.
    bulunan = yol;
    m_bekleme->metin(QStringLiteral("Temizlik yapılıyor..."));
    // Just the archive goes. The expanded folder must stay until DosyaDegistir has copied the
    // program out of it, and GuncellemeKontrol deletes it at the end.
    m_islemler.ZipSil(arsiv);
    return true;
}

// Puts one program into the kit, now or at the next start. The source file is copied in both cases
// and stays where it is.
Degisim SigortaAktarim::DosyaDegistir(const QString& kaynak, const QString& hedef)
{
    const bool hedefVar = QFileInfo(hedef).isFile();
    // Stays empty when the destination does not exist yet, so no process is ended for a new file.
    // Lower case matches the list below.
    const QString ad = hedefVar ? QFileInfo(hedef).fileName().toLower() : QString();
    static const QStringList surecli = {QStringLiteral("chromedriver.exe"), QStringLiteral("helper.exe"),
                                        QStringLiteral("quenvira.exe"), QStringLiteral("sigortalitescil.exe")};
    if (surecli.contains(ad)) {
        // Replacing one of the four programs ends chromedriver.exe and helper.exe as well as the
        // program itself, and waits for them together.
        m_islemler.KitSurecleriniKapat(QStringLiteral("chromedriver.exe"));
        m_islemler.KitSurecleriniKapat(QStringLiteral("helper.exe"));
        m_islemler.KitSurecleriniKapat(ad);
        m_islemler.ProcessBitmesiniBekle({QStringLiteral("chromedriver.exe"), QStringLiteral("helper.exe"), ad});
    }
    QElapsedTimer sure;
    sure.start();
    // An ended process may hold the file a little longer, so the test is repeated for up to 3
    // seconds, with pauses of 150 ms where the environment has a pause. A destination that does
    // not exist counts as free and skips the loop.
    while (KitIslemleri::DosyaKilitliMi(hedef) && sure.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (m_ortam.bekle)
            m_ortam.bekle(150);
    }
    const QString gosterilen = QFileInfo(hedefVar ? hedef : kaynak).fileName();
    // The loop ends both when the file is free and when the time is up, so the state is tested
    // once more.
    if (KitIslemleri::DosyaKilitliMi(hedef)) {
        log(QStringLiteral("UYARI: ") + gosterilen + QStringLiteral(" kilitli; yeniden başlatmada değiştirilecek."));
        return m_islemler.ScheduleReplaceAtReboot(kaynak, hedef) ? Degisim::Planlandi : Degisim::Yapilamadi;
    }
    if (m_islemler.AtomicReplaceInPlace(kaynak, hedef)) {
        log(QStringLiteral("BİLGİ: ") + gosterilen + QStringLiteral(" yerinde değiştirildi."));
        return Degisim::Yapildi;
    }
    log(QStringLiteral("HATA: ") + gosterilen + QStringLiteral(" değiştirilemedi."));
    return Degisim::Yapilamadi;
}

// Handles one name at a time and waits up to 20 seconds for it before the next, so with six names
// it can take about two minutes at worst. A process that outlasts the wait is not reported;
// DosyaDegistir meets its file as locked and plans the replacement.
void SigortaAktarim::KapatPythonProcess()
{
    for (const QString& ad : KitSurecAdlari()) {
        if (!m_islemler.ProcessCalisiyorMu(ad))
            continue;
        m_islemler.KitSurecleriniKapat(ad);
        m_islemler.ProcessBitmesiniBekle({ad});
    }
}

}  // namespace nuvri::sigortakiti
