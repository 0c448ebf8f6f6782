#pragma once

#include "mimicor/engine/DisplayEngine.h"
#include "mimicor/reader/ReplaceHandshake.h"
#include "mimicor/window/SignDisplay.h"

#include <QList>

#include <memory>

// A display engine that does not run: the window's tests see what it was made from and
// how often a replace parked it.
struct FakeEngines {
    struct Record {
        mimicor::engine::EngineSetup setup;
        int resets = 0;
        int resumes = 0;
        bool alive = true;
    };

    class Engine : public mimicor::ReplaceHandshake {
    public:
        explicit Engine(std::shared_ptr<Record> record) : m_record(std::move(record)) {}
        ~Engine() override { m_record->alive = false; }
        void requestReset() override { ++m_record->resets; }
        void resumeEngine() override { ++m_record->resumes; }

    private:
        std::shared_ptr<Record> m_record;
    };

    QList<std::shared_ptr<Record>> made;

    mimicor::window::SignDisplay::EngineFactory factory()
    {
        return [this](const mimicor::engine::EngineSetup &setup) {
            auto record = std::make_shared<Record>();
            record->setup = setup;
            made.append(record);
            return std::make_unique<Engine>(record);
        };
    }

    int running() const
    {
        int count = 0;
        for (const auto &record : made)
            count += record->alive ? 1 : 0;
        return count;
    }
    const Record &last() const { return *made.last(); }
};
