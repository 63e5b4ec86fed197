// The floor of the start-up benchmark: the program's first work done the plainest way, as a
// separate Qt Widgets program started the same way. It builds a main window of plain widgets with
// the program's tabs, sub-pages, menu items (a picture and a caption each) and menu bar (read
// from the file the benchmark wrote from the program's own menu), shows it, shows a plain
// login box and a plain school list filled from Kurum.mdb, opens the school's year database,
// checks the password against the stored digest by the program's own PBKDF2 on libcrypto's
// SHA-256 (its source compiled in: the same algorithm at the same cost, so the figure is of the
// rest of the start; libcrypto's own PBKDF2 call takes twice as long), reads the settings
// row and the user's rights, and puts the user's name in the status bar. The bare engine knows
// no Turkish collation: the names and the year are compared byte for byte, as the bench's
// school writes them. It says "hazir" on its
// standard output once the window is shown and the event loop runs, as the program under
// measure does, and then ends; a step that does not find what it needs ends it with an error,
// so the floor cannot do less unseen.
//
// duz_baslangic <menu file> <Kurum.mdb> <year database> <school year> <user> <password>
#include "core/startup/SifreOzeti.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

int hata(const char* neden)
{
    std::fprintf(stderr, "duz_baslangic: %s\n", neden);
    return 3;
}

struct Menu {
    struct Sekme {
        QString baslik;
        QStringList altSayfalar;
    };
    struct Oge {
        int sekme = 0;
        int altSayfa = -1;
        QString baslik;
    };
    std::vector<Sekme> sekmeler;
    std::vector<Oge> ogeler;
    std::vector<std::pair<QString, QStringList>> cubuk; // a menu and its actions; none: an action
    QStringList araclar;                                // the tools above the menu
};

// M <title> <actions joined by |>, T <caption> <sub-pages joined by |>, I <tab> <sub-page>
// <caption>, A <tool caption>; fields separated by tabs.
bool menuOku(const QString& yol, Menu& m)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& satir : f.readAll().split('\n')) {
        const QStringList p = QString::fromUtf8(satir).split(u'\t');
        if (p.size() < 2)
            continue;
        const auto liste = [](const QString& s) {
            return s.isEmpty() ? QStringList() : s.split(u'|');
        };
        if (p[0] == u"M")
            m.cubuk.emplace_back(p[1], liste(p.value(2)));
        else if (p[0] == u"T")
            m.sekmeler.push_back({p[1], liste(p.value(2))});
        else if (p[0] == u"I" && p.size() >= 4)
            m.ogeler.push_back({p[1].toInt(), p[2].toInt(), p[3]});
        else if (p[0] == u"A")
            m.araclar << p[1];
    }
    return !m.sekmeler.empty() && !m.ogeler.empty();
}

// The items of a page in columns of nine, a picture and a caption each.
QWidget* ogeSayfasi(const Menu& m, int sekme, int altSayfa, int& yapilan)
{
    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);
    const QIcon resim = sayfa->style()->standardIcon(QStyle::SP_FileIcon);
    int n = 0;
    for (const Menu::Oge& o : m.ogeler) {
        if (o.sekme != sekme || o.altSayfa != altSayfa)
            continue;
        auto* d = new QToolButton(sayfa);
        d->setIcon(resim);
        d->setText(o.baslik);
        d->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        d->setAutoRaise(true);
        izgara->addWidget(d, n % 9, n / 9);
        ++n;
    }
    izgara->setRowStretch(9, 1);
    yapilan += n;
    return sayfa;
}

struct Veritabani {
    sqlite3* db = nullptr;
    ~Veritabani() { sqlite3_close(db); }
};

// The rows of a query, each column as text.
std::vector<QStringList> satirlar(sqlite3* db, const char* sql, const QStringList& degerler = {})
{
    std::vector<QStringList> sonuc;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "duz_baslangic: %s\n", sqlite3_errmsg(db));
        return sonuc;
    }
    std::vector<QByteArray> baglar;
    for (const QString& d : degerler)
        baglar.push_back(d.toUtf8());
    for (int i = 0; i < int(baglar.size()); ++i)
        sqlite3_bind_text(st, i + 1, baglar[size_t(i)].constData(), int(baglar[size_t(i)].size()),
                          SQLITE_STATIC);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList r;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            r << QString::fromUtf8(t ? t : "", sqlite3_column_bytes(st, c));
        }
        sonuc.push_back(r);
    }
    sqlite3_finalize(st);
    return sonuc;
}

// "PBKDF2$<rounds>$<salt hex>$<digest hex>" against the typed password.
bool sifreUyar(const QString& saklanan, const QString& sifre)
{
    const QStringList p = saklanan.split(u'$');
    if (p.size() != 4 || p[0] != u"PBKDF2")
        return false;
    const QByteArray tuz = QByteArray::fromHex(p[2].toLatin1());
    const QByteArray ozet = QByteArray::fromHex(p[3].toLatin1());
    const QByteArray cikan =
        nuvri::Pbkdf2Sha256(sifre.toUtf8(), tuz, p[1].toInt(), int(ozet.size()));
    return !ozet.isEmpty() && cikan.size() == ozet.size() &&
           CRYPTO_memcmp(cikan.constData(), ozet.constData(), size_t(ozet.size())) == 0;
}

// Shows the box and accepts it once it is on screen, as the user's Enter would.
void kabulEt(QDialog& kutu)
{
    QTimer::singleShot(0, &kutu, &QDialog::accept);
    kutu.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    if (argc < 7)
        return hata("eksik argüman");
    const QString menuYolu = QString::fromLocal8Bit(argv[1]);
    const QByteArray kurumYolu = argv[2];
    const QByteArray yilYolu = argv[3];
    const QString dersYili = QString::fromLocal8Bit(argv[4]);
    const QString kullanici = QString::fromLocal8Bit(argv[5]);
    const QString sifre = QString::fromLocal8Bit(argv[6]);

    Menu menu;
    if (!menuOku(menuYolu, menu))
        return hata("menü dosyası okunamadı");

    // The main window: the menu bar, the tools and titles, the tabs with their items, the status
    // bar.
    QMainWindow pencere;
    for (const auto& [baslik, eylemler] : menu.cubuk) {
        if (eylemler.isEmpty()) {
            pencere.menuBar()->addAction(baslik);
            continue;
        }
        QMenu* alt = pencere.menuBar()->addMenu(baslik);
        for (const QString& e : eylemler)
            e.isEmpty() ? (void)alt->addSeparator() : (void)alt->addAction(e);
    }
    auto* merkez = new QWidget(&pencere);
    auto* duzen = new QVBoxLayout(merkez);
    auto* ust = new QHBoxLayout;
    for (const QString& a : menu.araclar) {
        auto* d = new QToolButton(merkez);
        d->setIcon(merkez->style()->standardIcon(QStyle::SP_DialogSaveButton));
        d->setIconSize(QSize(32, 32));
        d->setText(a);
        d->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        ust->addWidget(d);
    }
    auto* basliklar = new QVBoxLayout;
    auto* okulAdi = new QLabel(merkez);
    auto* yilYazisi = new QLabel(merkez);
    basliklar->addWidget(new QLabel(QStringLiteral("Nuvri MESLEKİ EĞİTİM PROGRAMI"), merkez));
    basliklar->addWidget(okulAdi);
    basliklar->addWidget(yilYazisi);
    ust->addLayout(basliklar, 1);
    duzen->addLayout(ust);
    auto* sekmeler = new QTabWidget(merkez);
    sekmeler->setTabPosition(QTabWidget::West);
    int yapilan = 0;
    for (int s = 0; s < int(menu.sekmeler.size()); ++s) {
        const Menu::Sekme& sekme = menu.sekmeler[size_t(s)];
        if (sekme.altSayfalar.isEmpty()) {
            sekmeler->addTab(ogeSayfasi(menu, s, -1, yapilan), sekme.baslik);
            continue;
        }
        auto* alt = new QTabWidget;
        for (int a = 0; a < sekme.altSayfalar.size(); ++a)
            alt->addTab(ogeSayfasi(menu, s, a, yapilan), sekme.altSayfalar[a]);
        sekmeler->addTab(alt, sekme.baslik);
    }
    if (yapilan != int(menu.ogeler.size()))
        return hata("menü öğeleri sayfalarına yerleşmedi");
    duzen->addWidget(sekmeler, 1);
    pencere.setCentralWidget(merkez);
    QLabel* durum[4];
    for (QLabel*& d : durum) {
        d = new QLabel(pencere.statusBar());
        pencere.statusBar()->addPermanentWidget(d);
    }
    pencere.resize(1100, 720);
    pencere.show();

    // The login: the user's name and password typed, Enter.
    QDialog giris(&pencere);
    auto* girisDuzeni = new QGridLayout(&giris);
    auto* ad = new QLineEdit(kullanici, &giris);
    auto* sifreKutusu = new QLineEdit(sifre, &giris);
    sifreKutusu->setEchoMode(QLineEdit::Password);
    girisDuzeni->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı"), &giris), 0, 0);
    girisDuzeni->addWidget(ad, 0, 1);
    girisDuzeni->addWidget(new QLabel(QStringLiteral("Kullanıcı Şifresi"), &giris), 1, 0);
    girisDuzeni->addWidget(sifreKutusu, 1, 1);
    girisDuzeni->addWidget(new QPushButton(QStringLiteral("&Giriş"), &giris), 2, 1);
    kabulEt(giris);

    // The school list of the year, the first school chosen.
    Veritabani kurum;
    if (sqlite3_open_v2(kurumYolu.constData(), &kurum.db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        return hata("Kurum.mdb açılamadı");
    const auto okullar =
        satirlar(kurum.db,
                 "SELECT OkulNo, OkulAdi FROM Okullar WHERE trim(OkulDersYili) = ? COLLATE BINARY "
                 "ORDER BY OkulNo COLLATE BINARY",
                 {dersYili});
    if (okullar.empty())
        return hata("okul listesi boş");
    QDialog secim(&pencere);
    auto* liste = new QTableWidget(int(okullar.size()), 2, &secim);
    for (int r = 0; r < int(okullar.size()); ++r)
        for (int c = 0; c < 2; ++c)
            liste->setItem(r, c, new QTableWidgetItem(okullar[size_t(r)].value(c).trimmed()));
    liste->setCurrentCell(0, 0);
    (new QVBoxLayout(&secim))->addWidget(liste);
    kabulEt(secim);

    // The school's year database: its layout stamp, the user's digest, the settings row and
    // the user's rights.
    Veritabani yil;
    if (sqlite3_open_v2(yilYolu.constData(), &yil.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return hata("yıl veri tabanı açılamadı");
    if (satirlar(yil.db, "PRAGMA user_version").empty())
        return hata("düzen damgası okunamadı");
    const auto kayit = satirlar(
        yil.db,
        "SELECT kullanici_adi, kullanicisifre FROM kullanici WHERE kullanici_adi = ? COLLATE "
        "BINARY",
        {kullanici});
    if (kayit.empty() || !sifreUyar(kayit.front().value(1), sifre))
        return hata("şifre doğrulanamadı");
    if (satirlar(yil.db, "SELECT * FROM SABIT_BILGILER").empty())
        return hata("ayar satırı okunamadı");
    if (satirlar(yil.db,
                 "SELECT ProgramAdi, GirisHakki, YazmaHakki FROM ProgramHaklari WHERE "
                 "KullaniciAdi = ? COLLATE BINARY",
                 {kullanici})
            .empty())
        return hata("kullanıcının hakları okunamadı");

    okulAdi->setText(liste->item(0, 1)->text());
    yilYazisi->setText(dersYili + QStringLiteral(" DERS YILI"));
    durum[3]->setText(kayit.front().value(0));
    QTimer::singleShot(0, &uygulama, [] {
        std::puts("hazir");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
