// The message pool windows: "Mesaj Havuzu" lists the ready-made messages and lets the user
// pick one (MESAJ, MesajBasligi after it closes), add, change or delete; "Mesaj Kalıpları"
// enters or changes one.
#pragma once

#include "messaging/sms/SmsMesajKutulari.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class frmMesajKaliplari : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString MESAJ READ MESAJ)
    Q_PROPERTY(QString MesajBasligi READ MesajBasligi)
    Q_PROPERTY(bool OK READ OK)
public:
    explicit frmMesajKaliplari(QWidget* parent = nullptr);

    QString MESAJ() const { return m_mesaj; }
    QString MesajBasligi() const { return m_baslik; }
    bool OK() const { return m_ok; }

    grid::SpreadGrid* spMesaj() const { return m_liste; }
    QPushButton* cmdDuzelt() const { return m_duzelt; }

    void tamam();
    void ekle();
    void duzelt();
    void sil();

protected:
    void done(int sonuc) override;

private:
    void KaliplariListele();
    // The entry window for `mesajId`; true when it saved.
    bool girisGoster(qint32 mesajId);
    qint32 etkinId() const;

    grid::SpreadGrid* m_liste = nullptr;
    QPushButton* m_duzelt = nullptr;
    QString m_mesaj;
    QString m_baslik;
    bool m_ok = false;
};

class frmMesajKaliplariGiris : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint32 SMS_ID READ SMS_ID WRITE setSMS_ID)
    Q_PROPERTY(bool OK READ OK)
public:
    explicit frmMesajKaliplariGiris(QWidget* parent = nullptr);

    qint32 SMS_ID() const { return m_id; }
    // Loads the template (or, for 0, the header line): set before the window is shown.
    void setSMS_ID(qint32 id);
    bool OK() const { return m_ok; }

    QLineEdit* txtAciklama() const { return m_aciklama; }
    const SmsMesajKutulari& kutular() const { return m_kutular; }

    // "Kaydet".
    void kaydet();

private:
    void KalipSayaciGuncelle();

    qint32 m_id = 0;
    bool m_ok = false;
    QLineEdit* m_aciklama = nullptr;
    SmsMesajKutulari m_kutular; // Text1 txtMesaj, Text2 txtMesajBaslik, Label2, Command2 cmdSave
};

} // namespace nuvri
