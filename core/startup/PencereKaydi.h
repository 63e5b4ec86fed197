// The windows the main menu's dispatcher can open, by their established names. Each
// subsystem registers its windows at start-up (a function the program calls), so earlier
// parts of the program open later windows without including them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

namespace nuvri {

// Makes the window, owned by `parent`; the dispatcher sets its public properties
// (Qt properties named as the old public members) before it shows it.
using PencereFabrikasi = std::function<QWidget*(QWidget* parent)>;

void PencereKaydet(const QString& pencereAdi, PencereFabrikasi fabrika);
// A window with one instance for the whole run, which several menu items share (the job
// entry and exit window carries a switch that another item sets without showing it). It is
// made at its first use, owned by that use's `parent`, and handed out again until it is
// destroyed; closing it only hides it.
void TekPencereKaydet(const QString& pencereAdi, PencereFabrikasi fabrika);
bool PencereKayitliMi(const QString& pencereAdi);
bool TekPencereMi(const QString& pencereAdi);
QStringList KayitliPencereler();

// The window, or nullptr when no subsystem registered it. Each (name, value) of
// `ozellikler` is set as a property of the window before it is returned. A single-instance
// window is the one instance (made now when there is none yet).
QWidget* PencereOlustur(const QString& pencereAdi, QWidget* parent,
                        const QVariantMap& ozellikler = {});

// Whether the widget is the live instance of a single-instance window (callers keep it).
bool TekPencereOrnegiMi(const QWidget* pencere);

// Forgets every registration and deletes the single instances (tests).
void PencereKayitlariniTemizle();

}  // namespace nuvri
