/*
 * Kills the server in the middle of purchases and starts it again on the same folder, to see that
 * answered purchases survive and that candy and jewels change together. The stored candy tells how
 * many packs were bought, and the jewels must agree with that number.
 */
#include "tests/standins/game_client.h"

#include <spawn.h>
#include <sys/wait.h>

namespace Standins {
namespace {

/// `pomu-server`, from the moment that it says it is listening until it is killed.
class ServerProcess {
public:
    explicit ServerProcess(std::string folder) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string program = builtFolder() / "bin/pomu-server", option = "--data";
        char* arguments[] = {program.data(), option.data(), folder.data(), nullptr};
        if (posix_spawn(&_id, program.c_str(), &actions, nullptr, arguments, environ) != 0)
            throw std::runtime_error("cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's writing end closed, read returns if the server dies before it prints,
        // instead of waiting for ever.
        close(output[1]);

        char line[100] = {};
        EXPECT_GT(read(output[0], line, sizeof line - 1), 0);
        EXPECT_TRUE(std::string_view(line).starts_with("listening https://127.0.0.1:")) << line;
        close(output[0]);
    }
    ~ServerProcess() {
        kill();
        waitpid(_id, nullptr, 0);
    }

    void kill() const { ::kill(_id, SIGKILL); }

private:
    pid_t _id = 0;
};

TEST(ServerDurability, AKillLosesNoAnsweredCallAndHalfAppliesNone) {
    constexpr int kJewels = 9000;
    // Writing to the killed server can raise SIGPIPE, which would end the test. Ignored signals
    // stay ignored in a spawned program, so this also holds for the server, whose output pipe is
    // closed after its first line.
    std::signal(SIGPIPE, SIG_IGN);
    const ScratchFolder folder;
    std::string accessToken;
    {
        LocalServer server({.dataFolder = folder.path});
        accessToken = GameClient(server.clientSettingsFile()).signUpGuest()["access_token"];
        server.editPlayer([](Player& player) { player.jewels = kJewels; });
    }

    int answered = 0;
    for (int round = 0; round < 12; ++round) {
        const ServerProcess process(folder.path);
        GameClient client(folder.path / "client-settings.json");
        client.accessToken = accessToken;

        // Each pack is 100 candy for 5 jewels.
        const Json boot = client.call("/boot/");
        const int packs = boot.at("gold")["gold1"].get<int>() / 100;
        // A balance of 300 candy means 3 packs, so 8985 jewels must be left.
        ASSERT_EQ(boot["gem"]["gem2"], kJewels - 5 * packs);
        // One more than answered is allowed, because the kill can fall between storing a purchase
        // and answering it.
        ASSERT_TRUE(packs == answered || packs == answered + 1)
            << packs << " stored, " << answered << " answered";
        answered = packs;

        const auto buy = [&] { return client.call("/shop/buy/", {{"lineup_id", 11}}).contains("gold"); };
        ASSERT_TRUE(buy());
        const std::jthread killer([&] {
            // The delay grows from 0 to 40.7 milliseconds over the twelve rounds, so that the kill
            // falls at different points.
            std::this_thread::sleep_for(std::chrono::microseconds(round * 3700));
            process.kill();
        });
        // The loop first counts the purchase made before the killer began, then the further
        // answered ones until a call fails.
        do
            ++answered;
        while (buy());
    }
}

} // namespace
} // namespace Standins
