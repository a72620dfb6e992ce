// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <functional>

namespace toolkit {

class TGraphicControl;
class TScrollBox;

/// Installs the accessible interfaces of workbenches and their windowless controls, and makes
/// what the controls announce (Announcements.h) reach assistive technology; the program does this
/// once, before its window is made.
void InstallAccessibility();

/// Sends what the controls announce to @p record instead of to Qt's accessibility, which passes it
/// on only while assistive technology listens (tests record it); an empty function puts Qt's back.
void SetAnnouncementRecorder(std::function<void(QAccessibleEvent*)> record);

/// @brief The workbench for assistive technology: a group whose children are the controls on it,
/// back to front. Its name is the widget's accessible name.
class TWorkbenchAccessible : public QAccessibleWidget
{
public:
    explicit TWorkbenchAccessible(TScrollBox* box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TScrollBox* box() const;
};

/// @brief One windowless control for assistive technology: its hint as its name, its state text
/// as its description, its rectangle on the screen.
class TControlAccessible : public QAccessibleObject
{
public:
    explicit TControlAccessible(TGraphicControl* control);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;
    QRect rect() const override;

    /// Whether the state text reads differently from when it was last announced; remembers it.
    bool TakeStateChange();

private:
    TGraphicControl* control() const;
    QString stateText() const;

    QString m_announced;
};

} // namespace toolkit
