// "Fotoğraf Basımı": sheets of 16, 36 or 64 photos a page for cutting out. The grid lists the
// people (every student: ogrenci_Fotograf_Basimi; every coordinator teacher:
// ogretmen_Fotograf_Basimi) with a copies column; applying the copies builds the photo list,
// its pages are leafed through in a small preview, and the print button runs the sheet layout.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "students/photos/FotografSayfalari.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri {

class FotografBasimiPenceresi : public BelgePenceresi {
    Q_OBJECT
public:
    grid::SpreadGrid* vaSpread2() const { return m_izgara; }
    QLineEdit* Text1() const { return m_adet; }
    QLineEdit* Text2(int i) const { return m_ara[i]; }
    QRadioButton* Option1() const { return m_secenek[0]; }
    QRadioButton* Option2() const { return m_secenek[1]; }
    QRadioButton* Option3() const { return m_secenek[2]; }
    QRadioButton* opNumara() const { return m_opNumara; }
    QRadioButton* opAd() const { return m_opAd; }
    QRadioButton* opSoyad() const { return m_opSoyad; }
    QLabel* Picture1() const { return m_onizleme; }
    QLabel* Label2() const { return m_sayfa; }
    QLabel* Label4() const { return m_sayfaSayisi; }
    QPushButton* Command2() const { return m_bas; }

    // N of the chosen option (4, 6 or 8).
    int N() const;
    // The photo list: one key per copy, in grid order.
    const QStringList& FotoListesi() const { return m_liste; }
    int Toplam() const { return static_cast<int>(m_liste.size()); }
    // The keys drawn on the preview page shown, in order.
    const QStringList& GosterilenSayfa() const { return m_gosterilen; }
    // The preview page's cells: the photos placed and the blank cells left after them.
    int SayfadakiFoto() const { return static_cast<int>(m_gosterilen.size()); }

    // Fills the grid (ogrencileri_yukle or ogretmenleri_yukle).
    virtual void Doldur() = 0;
    // "Tüm Üyelere &Uygula" or Enter in "Fotoğraf Adeti": the copies into every row, then the list.
    void Uygula();
    // Builds the photo list from the counts and shows page 1 (Basimi_Uygula).
    void Basimi_Uygula();
    void IlkSayfa();
    void OncekiSayfa();
    void SonrakiSayfa();
    void SonSayfa();
    // "&Fotoğraf Bas": the sheet in the preview.
    void Yazdir();
    // The handler that prints the grid as it stands.
    FotografBasimiIsleyicisi Isleyici() const;

    // The photo file of a grid row; empty when there is none.
    virtual QString SatirFotografi(int satir) const = 0;
    // The search by the three boxes (Enter in any).
    virtual void Ara() {}
    // Sorting by column 1, 2 or 3.
    void Sirala(int sutun);

protected:
    // A search box taking the focus empties the other two and selects its own text.
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    FotografBasimiPenceresi(const QString& ad, const QString& uygulaBasligi, const QStringList& basliklar,
                            const QStringList& aramaEtiketleri, QWidget* ust);
    // Empties the grid and adds one row per row of the query: columns 1 to 4 from `hucreler`,
    // column 5 = `adet`. Rows read before a database error stay.
    void kisileriListele(const QString& sql, const QVariantList& degerler,
                         const std::function<QStringList(const QVariantList&)>& hucreler, const QString& adet);
    // The search: one condition "column = trimmed text" per non-empty box, joined with AND, the
    // texts as parameters; nothing happens when every box is empty. The preview is cleared,
    // printing disabled, and the matches listed with the count "0".
    void kisileriAra(const QString& secim, const QList<std::pair<QString, QString>>& kosullar,
                     const std::function<QStringList(const QVariantList&)>& hucreler);
    // The key of a row's photo list entries.
    virtual QString SatirAnahtari(int satir) const = 0;
    // The cell the missing-photo message starts with.
    virtual int MesajSutunu() const = 0;
    virtual QString RaporAdi() const = 0;
    virtual QString DisaAktarmaAdi() const = 0;

private:
    void sayfaCiz(const SayfaAraligi& aralik);
    // Whether the key's photo file loads as a picture (read through once per list).
    bool okunur(const QString& anahtar);
    // The key's photo decoded to fit `piksel`.
    QImage fotograf(const QString& anahtar, const QSize& piksel);

    grid::SpreadGrid* m_izgara = nullptr;
    QLineEdit* m_adet = nullptr;
    QLineEdit* m_ara[3] = {};
    QRadioButton* m_secenek[3] = {};
    QRadioButton* m_opNumara = nullptr;
    QRadioButton* m_opAd = nullptr;
    QRadioButton* m_opSoyad = nullptr;
    QLabel* m_onizleme = nullptr;
    QLabel* m_sayfa = nullptr;
    QLabel* m_sayfaSayisi = nullptr;
    QPushButton* m_bas = nullptr;
    QStringList m_liste;
    QHash<QString, QString> m_yollar;
    QHash<QString, bool> m_okunurlar;
    QStringList m_gosterilen;
    FotoSayfalari m_sayfalar;
    bool m_dolduruluyor = false;
};

class ogrenci_Fotograf_Basimi : public FotografBasimiPenceresi {
    Q_OBJECT
public:
    explicit ogrenci_Fotograf_Basimi(QWidget* ust = nullptr);
    void Doldur() override;
    QString SatirFotografi(int satir) const override;
    void Ara() override;

protected:
    QString SatirAnahtari(int satir) const override;
    int MesajSutunu() const override { return 1; }
    QString RaporAdi() const override { return QStringLiteral("act_FotografBasimi"); }
    QString DisaAktarmaAdi() const override { return QStringLiteral("FOTOGRAFBASIMI"); }
};

class ogretmen_Fotograf_Basimi : public FotografBasimiPenceresi {
    Q_OBJECT
public:
    explicit ogretmen_Fotograf_Basimi(QWidget* ust = nullptr);
    void Doldur() override;
    QString SatirFotografi(int satir) const override;
    // Searches the coordinator teachers by first name and surname.
    void Ara() override;

protected:
    QString SatirAnahtari(int satir) const override;
    int MesajSutunu() const override { return 3; }
    QString RaporAdi() const override { return QStringLiteral("act_FotografBasimi2"); }
    QString DisaAktarmaAdi() const override { return QStringLiteral("FOTOGRAFBASIMI2"); }
};

}  // namespace nuvri
