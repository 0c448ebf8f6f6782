#pragma once

#include "QuillpadFixture.h"

#include "tests/fixtures/FastClock.h"
#include "tests/quillpad/transmit/SiteManagerStandIn.h"
#include "tests/quillpad/transmit/SiteManagerStarter.h"

namespace quillpadtest {

// A started editor whose site manager is a stand-in that takes every request, its programs in
// `folder`.
struct EditorWithSiteManager {
    explicit EditorWithSiteManager(const QString &folder = programFolder())
        : context(quillpad::app::QuillpadServices{prompter, folder, &dialogs, nullptr, &starter, &clock})
    {
    }

    fixtures::PrivateChannels runtime;
    fixtures::TestFolders folders;
    fixtures::ScriptedPrompter prompter;
    FillDialogs dialogs;
    SiteManagerStarter starter;
    fixtures::FastClock clock{100};
    SiteManagerStandIn siteManager;
    quillpad::app::QuillpadContext context;
};

} // namespace quillpadtest
