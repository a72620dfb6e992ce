// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Announcements.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace toolkit {
class TScrollBox;
}
class TTestCircuit;
struct TSampleKind;

/// @brief Tells in words what happens on the bench, for the voice: a strip seated in the
/// contacts or taken out, a switch closed or opened, a lamp lit or put out, an object thrown into
/// the bin, the bench cleared.
///
/// Each sentence comes with its topic, so that a newer word about the same lamp or switch
/// replaces an older one. It hears the bench while it lives.
class TBenchNarrator final : public QObject, private toolkit::IAnnouncer
{
public:
    using TSay = std::function<void(const QString& text, const QString& topic)>;
    /// A material's name as the pupil reads it in the materials menu ("Έλασμα χαλκού").
    using TMaterialName = std::function<QString(const TSampleKind& kind)>;

    TBenchNarrator(TSay say, TMaterialName materialName, QObject* parent = nullptr);
    ~TBenchNarrator() override;
    Q_DISABLE_COPY(TBenchNarrator)

    /// Takes what the circuits on @p bench show now as known: only changes from here on are
    /// told.
    void Watch(const toolkit::TScrollBox& bench);
    /// The bench has been cleared: everything on it is gone.
    void Cleared();

private:
    struct TShown
    {
        QPointer<TTestCircuit> Circuit;
        const TSampleKind* Seated = nullptr;
        bool SwitchClosed = false;
        bool LampLit = false;
    };

    static TShown shownBy(TTestCircuit* circuit);
    static QString topicOf(const QObject* object, const char* part = nullptr);
    void tellChanges();
    void tell(const TShown& was, const TShown& now);

    void Added(toolkit::TGraphicControl* control) override;
    void Removed(toolkit::TGraphicControl* control) override;
    void StateChanged(toolkit::TGraphicControl* control) override;
    void Focused(toolkit::TGraphicControl*) override {}
    void Moved(toolkit::TGraphicControl*) override {}
    void Renamed(toolkit::TGraphicControl*) override {}

    TSay m_say;
    TMaterialName m_materialName;
    std::vector<TShown> m_circuits;
    bool m_scheduled = false;
};
