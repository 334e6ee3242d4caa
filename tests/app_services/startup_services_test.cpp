// The main window's start against the real server: the start is counted
// once as a first start, and the settings remember it.

#include "app/form1.h"
#include "local_server.h"
#include "main_window_support.h"
#include "old_server_settings.h"
#include "online/http/http_client.h"
#include "online/http/reply_grammar.h"
#include "storage/text_cipher.h"

#include <gtest/gtest.h>

namespace viz::app {
namespace {

// Figures read back from the server. Both fields start at -1 and stay there when the request
// fails, the reply has no record or the record is too short, so a failed read can never match the
// counts the tests expect.
struct TStartFigures {
    int Starts = -1;
    int FirstStarts = -1;
};

// Posts gid=811 to stat.php and takes the first '*'-separated record of the reply. Splitting it on
// blanks, token 1 becomes the starts and token 2 the first starts; token 0 is skipped. A token
// that does not parse as an integer leaves its field at -1.
TStartFigures ReadStartFigures(const std::string& base) {
    online::http::HttpClient client;
    const online::http::THttpReply reply = client.PostFields(base + "stat.php", "gid=811");
    TStartFigures figures;
    if (!reply.Ok) {
        return figures;
    }
    const auto records = online::http::ReplyRecords(reply.Body, '*', 1);
    if (records.empty()) {
        return figures;
    }
    const std::vector<std::string> tokens = online::http::RecordTokens(records[0], ' ');
    // More than two tokens are needed because index 2 is read; with only "x 5" both figures stay
    // -1.
    if (tokens.size() > 2) {
        figures.Starts = online::http::ParseInteger(tokens[1]).value_or(-1);
        figures.FirstStarts = online::http::ParseInteger(tokens[2]).value_or(-1);
    }
    return figures;
}

class StartupServicesTest : public test::MainWindowTest {
protected:
    void WriteCompleteSettings() const { WriteSettings(test::SettingsOfAnOldServer()); }
    // One call is one start of the program: a form on the quick environment, pointed at `base`,
    // brought to the menu and closed again.
    void StartAndClose(const std::string& base) {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = base;
        TForm1 form(dir_, environment);
        test::ToMenu(form);
        form.close();
    }
};

TEST_F(StartupServicesTest, TheStartIsCountedOnceAsAFirstStart) {
    viz::test::TLocalServer server;
    WriteCompleteSettings();
    StartAndClose(server.Base());
    EXPECT_TRUE(ReadSettings().StatsRegistered);
    TStartFigures figures = ReadStartFigures(server.Base());
    EXPECT_EQ(figures.Starts, 1);
    EXPECT_EQ(figures.FirstStarts, 1);

    // The second start raises the starts to 2, but the first starts stay at 1 because the settings
    // already record the registration.
    StartAndClose(server.Base());
    figures = ReadStartFigures(server.Base());
    EXPECT_EQ(figures.Starts, 2);
    EXPECT_EQ(figures.FirstStarts, 1);
}

TEST_F(StartupServicesTest, WithoutAServerTheFirstStartWaitsForTheNextRun) {
    WriteCompleteSettings();
    // No local server stands behind this address, so the start cannot be registered and the flag
    // stays false until a later run reaches a server.
    StartAndClose("http://127.0.0.1:9/");
    EXPECT_FALSE(ReadSettings().StatsRegistered);

    viz::test::TLocalServer server;
    StartAndClose(server.Base());
    EXPECT_TRUE(ReadSettings().StatsRegistered);
    EXPECT_EQ(ReadStartFigures(server.Base()).FirstStarts, 1);
}

} // namespace
} // namespace viz::app
