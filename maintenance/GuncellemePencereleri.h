// The structure-copy windows that nothing opens: they bring a database up to the tables,
// fields and indexes of a template (frmUpdate, frmUpdate1), and the password prompt of the
// first (Form_PassWord). Our files carry no database password; the prompt stays for a file
// that cannot be opened.
#pragma once

#include "platform/db/Database.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace nuvri {

// Brings every table of `kaynak` into `hedef` with the layer's structure copy and returns the
// log lines the windows show ("Eklenen Tablo : ...", "Eklenen Alan : TABLO.ALAN", the dashed
// line, "        Hata oluştu."). `ilerleme` is called with the fields done and their total.
QStringList YapiGuncelle(db::Database& kaynak, db::Database& hedef,
                         const std::function<void(int, int)>& ilerleme = {});

class GuncellemePenceresi : public QDialog {
    Q_OBJECT
public:
    QString Password;

    QLineEdit* Txt_Kaynak;
    QLineEdit* Txt_Hedef;
    QPushButton* Cmd_Kaynak_Sec;
    QPushButton* Cmd_Hedef_Sec;
    QPushButton* Command1;
    QCheckBox* Chk_Ayrinti;
    QListWidget* Lst_Ayrinti;
    QProgressBar* PicStatus;

    void Kontrol();
    // Opens both files and copies the structures; false (the error in the details) when a
    // file cannot be opened.
    bool guncelle(const QString& kaynak, const QString& hedef, bool cubuguSifirla);

protected:
    GuncellemePenceresi(const QString& ad, const QString& baslik, bool ayrintiAcik, QWidget* parent);
    void kaynakSec();
    void hedefSec();
    void ayrintiGoster(bool goster);
    void kapat();
    std::optional<db::Database> m_kaynak, m_hedef;
};

class frmUpdate : public GuncellemePenceresi {
    Q_OBJECT
public:
    explicit frmUpdate(QWidget* parent = nullptr);
    void baslat();  // Command1
    QPushButton* Command2;
};

class frmUpdate1 : public GuncellemePenceresi {
    Q_OBJECT
public:
    explicit frmUpdate1(QWidget* parent = nullptr);
    // The template of a school year into the working year's database.
    void Baslat();
    void Kapat();
};

class Form_PassWord : public QDialog {
    Q_OBJECT
public:
    explicit Form_PassWord(GuncellemePenceresi* sahip, QWidget* parent = nullptr);
    QLineEdit* Txt_PassWord;
    QPushButton* Cmd_Tamam;

private:
    GuncellemePenceresi* m_sahip;
};

}  // namespace nuvri
