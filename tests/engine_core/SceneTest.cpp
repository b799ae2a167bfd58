// Scene loads by name: when they happen, what they destroy, what survives.
#include "CoreTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace coretest;

namespace {

// Drives scene changes through requests by name and checks the result in the journal and the scene
// lists. The constructor registers a builder for each scene; a test then calls LoadScene, steps
// frames with RunFrames and reads which hooks ran. A request only marks a pending load, and the
// end of the frame tears down the active scene, runs the builder and calls the listeners. Objects
// moved to the persistent scene stay through this, so a test that loads S0 twice finds two UIRoot
// objects.
struct SceneTest : CoreTest {
    SceneTest() {
        // The boot scene puts a service in the persistent root, like the panel root does.
        app.Scenes().Register("S0", [this](Scene&) {
            GameObject* service = GameObject::Create("UIRoot");
            service->AddComponent<Probe>(journal, "UIRoot");
            app.Scenes().DontDestroyOnLoad(service);
            GameObject::Create("S0")->AddComponent<Probe>(journal, "S0");
        });
        app.Scenes().Register("ReadyScene", [this](Scene&) {
            GameObject::Create("ReadyScene")->AddComponent<Probe>(journal, "ReadyScene");
        });
    }
};

} // namespace

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrame) {
    ASSERT_TRUE(app.Scenes().LoadScene("S0"));
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "");
    app.RunFrames(1);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "S0");
    EXPECT_EQ(journal->Take(), (Lines{"UIRoot.Awake", "UIRoot.OnEnable", "S0.Awake", "S0.OnEnable"}));

    // Weak handles are used because the S0 object dies during the next load, and a raw pointer
    // could not be tested after that.
    Ref<GameObject> bootObject(app.Scenes().ActiveScene().FindRoot("S0"));
    Ref<GameObject> service(app.Scenes().PersistentScene().FindRoot("UIRoot"));
    ASSERT_TRUE(bootObject && service);

    app.Scenes().AddLoadedListener([this](Scene& scene) { journal->Add("loaded " + scene.Name()); });
    // Requested from inside a hook: the frame finishes in the old scene.
    service.Get()->GetComponent<Probe>()->onUpdate = [this](Probe& self) {
        self.onUpdate = nullptr;
        app.Scenes().LoadScene("ReadyScene");
    };
    app.RunFrames(1);
    // In each phase the persistent object comes before those of the active scene. After LateUpdate
    // the old scene is torn down, then the new one is built, and the listener is called last, when
    // the new objects are already awake.
    EXPECT_EQ(journal->Take(), (Lines{"UIRoot.Start", "S0.Start", "UIRoot.Update", "S0.Update",
                                      "UIRoot.LateUpdate", "S0.LateUpdate", "S0.OnDisable", "S0.OnDestroy",
                                      "ReadyScene.Awake", "ReadyScene.OnEnable", "loaded ReadyScene"}));
    EXPECT_FALSE(bootObject);
    EXPECT_TRUE(service);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "ReadyScene");
    // UIRoot is not counted here, since it is a root of the persistent scene.
    EXPECT_EQ(app.Scenes().ActiveScene().RootCount(), 1u);
    EXPECT_EQ(app.Scenes().LoadCount(), 2u);

    // The survivor keeps running in the new scene.
    app.RunFrames(1);
    // The new object's Start runs in the frame after the load, ahead of every Update, including
    // that of the older UIRoot.
    EXPECT_EQ(journal->Take(), (Lines{"ReadyScene.Start", "UIRoot.Update", "ReadyScene.Update",
                                      "UIRoot.LateUpdate", "ReadyScene.LateUpdate"}));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
    app.Scenes().LoadScene("S0");
    app.RunFrames(1);
    // A valid request is placed first, so the test can show that the failed ones below do not
    // replace or clear it.
    app.Scenes().LoadScene("ReadyScene");
    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(app.Scenes().LoadScene("MianScene"));
    EXPECT_FALSE(app.Scenes().LoadScene(""));
    EXPECT_EQ(log.lines, (Lines{"scene not found: \"MianScene\"", "scene not found: \"\""}));
    // The assertion guards the dereference on the next line.
    ASSERT_TRUE(app.Scenes().PendingLoad());
    EXPECT_EQ(*app.Scenes().PendingLoad(), "ReadyScene");
    app.RunFrames(1);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "ReadyScene");
}

TEST_F(SceneTest, LastRequestOfAFrameWinsAndReloadingRebuilds) {
    app.Scenes().LoadScene("ReadyScene");
    app.Scenes().LoadScene("S0");
    app.RunFrames(1);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "S0");
    // Asking for the scene that is already active is a real load: it tears down and builds again.
    app.Scenes().LoadScene("S0");
    journal->Take();
    app.RunFrames(1);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "S0");
    // The old S0 object goes, a fresh one comes, and a second persistent service is added.
    EXPECT_EQ(app.Scenes().ActiveScene().RootCount(), 1u);
    // Each of the two S0 loads ran the builder and left one UIRoot. The replaced ReadyScene
    // request was never built.
    EXPECT_EQ(app.Scenes().PersistentScene().RootCount(), 2u);
}

TEST_F(SceneTest, DontDestroyOnLoadNeedsARootObject) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    LogCapture log;
    // A child is refused with one log line and stays where it was. Moving the root instead takes
    // its whole subtree along, so the child changes scene without a call of its own.
    app.Scenes().DontDestroyOnLoad(child);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(child->GetScene(), &app.Scenes().ActiveScene());
    app.Scenes().DontDestroyOnLoad(parent);
    EXPECT_EQ(child->GetScene(), &app.Scenes().PersistentScene());
    EXPECT_TRUE(child->GetScene()->IsPersistent());

    app.Scenes().LoadScene("ReadyScene");
    app.RunFrames(1);
    EXPECT_FALSE(child->IsDestroyed());
    EXPECT_EQ(app.Scenes().PersistentScene().FindRoot("Parent"), parent);
}

TEST_F(SceneTest, ObjectsMadeWhileTheOldSceneGoesLandInTheNewOne) {
    app.Scenes().Register("Broken", [](Scene&) {
        // This object exists before the builder throws. It is kept, and the half-built scene still
        // becomes the active one.
        GameObject::Create("half");
        throw std::runtime_error("missing prefab");
    });
    Probe* old = GameObject::Create("old")->AddComponent<Probe>(journal, "old");
    // The hook runs while the old scene is being torn down. The object it makes must not join the
    // dying scene, so it is looked up in the new one below.
    old->onDestroy = [this](Probe&) { GameObject::Create("made in OnDestroy"); };
    app.Scenes().LoadScene("Broken");
    LogCapture log(LogLevel::Error);
    app.RunFrames(1);
    EXPECT_EQ(log.lines, (Lines{"building scene \"Broken\" failed: missing prefab"}));
    const Scene& scene = app.Scenes().ActiveScene();
    EXPECT_EQ(scene.Name(), "Broken");
    EXPECT_NE(scene.FindRoot("made in OnDestroy"), nullptr);
    EXPECT_NE(scene.FindRoot("half"), nullptr);
}

TEST_F(SceneTest, FindObjectOfTypeSearchesBothScenes) {
    app.Scenes().LoadScene("S0");
    app.RunFrames(1);
    Probe* found = app.Scenes().FindObjectOfType<Probe>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tag, "S0"); // the active scene first
    app.Scenes().LoadScene("ReadyScene");
    app.RunFrames(1);
    // With its object inactive the active scene offers no match, so the search falls through to
    // the persistent scene. Passing true counts inactive objects again, and the active scene wins
    // as before.
    app.Scenes().ActiveScene().GetRoot(0)->SetActive(false);
    EXPECT_EQ(app.Scenes().FindObjectOfType<Probe>()->tag, "UIRoot");
    EXPECT_EQ(app.Scenes().FindObjectOfType<Probe>(true)->tag, "ReadyScene");
}
