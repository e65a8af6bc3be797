/*
 * Checks the form that requests a new password: what it sends, when it shows its loader and where
 * it leads. The constructor puts the login scene beneath it, since success and the back key both
 * return there. An unscripted request stays pending until release(), which lets a test act before
 * the answer comes.
 */
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

class PasswordResetTest : public TestApp {
protected:
    PasswordResetTest()
    {
        standIn("welcome");
        open("welcome");
        openFrom("login", "password_reset");
    }

    void send(const std::string& email)
    {
        phone.type("email", email);
        phone.tap("przypomnij");
        // Returns once the request is out, not once it is answered.
        phone.waitUntil("the request", [this] { return reset.count() > 0; });
    }

    Endpoint reset = backend.post("requestPasswordReset");
};

TEST_F(PasswordResetTest, SendsTheAddressInLowerCaseAndReturnsToTheLogin)
{
    send("ŻANETA@Example.com ");
    // Capitals are lowered, Ż included, but the trailing space is kept.
    EXPECT_EQ(reset.lastBody()["email"], "żaneta@example.com ");
    EXPECT_TRUE(showsLoader());
    reset.release();
    expectScene("login");
}

TEST_F(PasswordResetTest, AsksForAnAddressBeforeSendingAnything)
{
    phone.tap("przypomnij");
    phone.expect("Proszę wpisać swój email.");
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(PasswordResetTest, KeepsTheAddressAfterAFailure)
{
    reset.failTransport();
    send("ola@example.com");
    phone.expect("Error, try again!");
    phone.expect("ola@example.com");
    EXPECT_FALSE(showsLoader());
    EXPECT_EQ(currentScene(), "password_reset");
}

TEST_F(PasswordResetTest, ALateAnswerDoesNotGoBackASecondTime)
{
    send("ola@example.com");
    phone.pressBack();
    expectScene("login");
    reset.release();
    settle();
    EXPECT_EQ(currentScene(), "login");
}

} // namespace
} // namespace fuvo
