/*
 * Registers small classes that need each other and resolves them, to pin down sharing, the order
 * of injection, overrides, circles and error texts. A motor takes its fuel in the constructor,
 * while a vehicle takes its motor in a field after it exists, and many tests turn on that
 * difference. Registering a type checks its needs at once, so needs are registered or declared
 * before the types that use them.
 */
#include <sstream>

#include "framework/di/advanced_log.h"
#include "framework/di/container_impl.h"
#include "framework/di/factory.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Fuel : virtual Entity {};
struct Petrol : Fuel {};
struct Diesel : Fuel {};

// The fuel must exist before the motor does, so a circle through this constructor can't be closed
// by filling a field later.
struct Motor : virtual Entity {
    static void Describe(Class<Motor>& c) { c.InjectConstructor<std::shared_ptr<Fuel>>(); }
    explicit Motor(std::shared_ptr<Fuel> fuel) : fuel(std::move(fuel)) {}
    std::shared_ptr<Fuel> fuel;
};

struct Vehicle : virtual Entity {
    static void Describe(Class<Vehicle>& c) {
        c.AfterInject<&Vehicle::Ready>("Ready");
        c.Inject<&Vehicle::motor>("motor");
    }
    void Ready() { steps.push_back("base after"); }
    std::shared_ptr<Motor> motor;
    std::vector<std::string> steps;
};

// Truck doesn't repeat Vehicle's entries. The container reads the base class too, so motor is
// filled and Ready runs, after Loaded.
struct Truck : Vehicle {
    static void Describe(Class<Truck>& c) {
        c.AfterInject<&Truck::Loaded>("Loaded");
        c.InjectMethod<&Truck::Fill>("Fill");
        c.OverrideInject<&Truck::Prefer>("Prefer");
    }
    // Offers a new Diesel for the whole build of the truck: the motor nested in it gets that fuel,
    // and so does Fill, unless the caller of Resolve offers another.
    void Prefer(InjectContext& context) { context.Add<Fuel>(std::make_shared<Diesel>()); }
    void Fill(std::shared_ptr<Fuel> fuel) {
        spare = std::move(fuel);
        // Records whether the fields were filled before this method was called.
        steps.push_back(motor ? "method after fields" : "method too soon");
    }
    void Loaded() { steps.push_back("after"); }
    std::shared_ptr<Fuel> spare;
};

struct Station : virtual Entity {
    static void Describe(Class<Station>& c) {
        c.Inject<&Station::stock>("stock");
        // The tag is the factory's default: pump() resolves "heavy", and pump("light") resolves
        // the other.
        c.Inject<&Station::pump>("pump", "heavy");
    }
    std::vector<std::shared_ptr<Fuel>> stock;
    Factory<Fuel> pump;
};

struct Egg;
// Hen and Egg refer to each other through fields, so both can exist before either is complete.
// Their shared pointers form a ring that reference counts alone would never free.
struct Hen : virtual Entity {
    static void Describe(Class<Hen>& c) { c.Inject<&Hen::egg>("egg"); }
    std::shared_ptr<Egg> egg;
};
struct Egg : virtual Entity {
    static void Describe(Class<Egg>& c) { c.Inject<&Egg::hen>("hen"); }
    std::shared_ptr<Hen> hen;
};

/// The one depot keeps a motor of its own, and each motor is new.
struct Depot : Fuel {
    static void Describe(Class<Depot>& c) { c.Inject<&Depot::motor>("motor"); }
    std::shared_ptr<Motor> motor;
};

// Null gives false, so a true result also shows that something was resolved.
template <class T>
bool Is(const std::shared_ptr<Fuel>& fuel) {
    return dynamic_cast<T*>(fuel.get());
}

class ContainerTest : public EngineTest {
protected:
    ContainerImpl container;
};

TEST_F(ContainerTest, LifetimesDecideWhoSharesAnObject) {
    // One lifetime object serves two registrations, so the fuel tagged "one" and the plain Petrol
    // are the same object.
    const Lifetime shared = Singleton();
    container.RegisterType<Fuel, Petrol>("new");
    container.RegisterType<Fuel, Petrol>("one", shared);
    container.RegisterType<Petrol>(shared);
    container.RegisterType<Fuel, Petrol>("scene", SceneScoped());
    EXPECT_NE(container.Resolve<Fuel>("new"), container.Resolve<Fuel>("new"));
    const auto one = container.Resolve<Fuel>("one"), ofScene = container.Resolve<Fuel>("scene");
    EXPECT_EQ(container.Resolve<Petrol>(), one);
    EXPECT_EQ(container.Resolve<Fuel>("scene"), ofScene);

    LifetimeExternalControll::Reset();
    // The variable ofScene keeps the old object alive, so the new one can't turn up at the same
    // address.
    EXPECT_NE(container.Resolve<Fuel>("scene"), ofScene);
    EXPECT_EQ(container.Resolve<Fuel>("one"), one);
}

TEST_F(ContainerTest, AHierarchicalServiceLastsOneOutermostBuild) {
    container.RegisterType<Fuel, Petrol>(Hierarchical());
    container.RegisterType<Motor>();
    // The construction asks for a fuel and for a motor that needs a fuel. Within one outermost
    // Resolve both get the same Petrol, and the next Resolve starts with a new one.
    container.RegisterType<Vehicle>(
        NotControlled(),
        Construction::By<std::shared_ptr<Fuel>, std::shared_ptr<Motor>>([](auto fuel, auto motor) {
            EXPECT_EQ(fuel, motor->fuel);
            return std::make_shared<Vehicle>();
        }));
    EXPECT_NE(container.Resolve<Vehicle>()->motor->fuel, container.Resolve<Vehicle>()->motor->fuel);
}

TEST_F(ContainerTest, RulesReachNestedBuildsAndTheCallersComeFirst) {
    container.RegisterType<Fuel, Petrol>();
    container.RegisterType<Fuel, Diesel>("heavy");
    container.RegisterType<Motor>();
    container.RegisterType<Truck>();
    container.RegisterType<Vehicle>();

    const auto truck = container.Resolve<Truck>();
    // Plain Fuel is registered as Petrol, so the Diesel can only come from Prefer.
    EXPECT_TRUE(Is<Diesel>(truck->motor->fuel));
    EXPECT_THAT(truck->steps, ElementsAre("method after fields", "after", "base after"));
    const auto own = std::make_shared<Petrol>();
    EXPECT_EQ(container.Resolve<Truck>("", {Offer<Fuel>(own)})->spare, own);

    EXPECT_TRUE(Is<Petrol>(container.Resolve<Vehicle>()->motor->fuel));
    // While a Vehicle is built, a request for the untagged Fuel is answered with the one tagged
    // "heavy", even inside the motor.
    container.OverrideTypeContext<Vehicle, Fuel, Fuel>("", "", "heavy");
    EXPECT_TRUE(Is<Diesel>(container.Resolve<Vehicle>()->motor->fuel));

    // The fuel is offered by reference and lives on the stack. Motor wants a shared pointer, which
    // can't be made from it.
    Petrol lent;
    EXPECT_THROW(container.Resolve<Motor>("", {Offer<Fuel>(lent)}), InvalidCastException);
}

TEST_F(ContainerTest, ArraysSkipDeclarationsAndFactoriesResolveOnEachCall) {
    container.RegisterType<Fuel, Petrol>("heavy");
    container.RegisterType<Fuel, Petrol>("light");
    // The same type and tag again replace the first registration, so "heavy" is now Diesel and the
    // array has two entries, not three.
    container.RegisterType<Fuel, Diesel>("heavy");
    container.DeclareType<Fuel>();
    container.RegisterType<Station>();
    const auto station = container.Resolve<Station>();
    ASSERT_EQ(station->stock.size(), 2u);
    EXPECT_TRUE(Is<Diesel>(station->stock[0]) && Is<Petrol>(station->stock[1]));
    EXPECT_TRUE(Is<Diesel>(station->pump()) && Is<Petrol>(station->pump("light")));
    EXPECT_NE(station->pump(), station->pump());
    // Asked for directly, a type that is only declared gives null. As a need of another type it is
    // an error, as the next test shows.
    EXPECT_EQ(container.Resolve<Fuel>(), nullptr);
}

TEST_F(ContainerTest, SaysWhatIsMissing) {
    EXPECT_THAT([&] { container.RegisterType<Vehicle>(); },
                ThrowsMessage<InjectException>(
                    "Can't inject field 'motor' in type 'Vehicle', type Halvane.Motor don't registred"));
    EXPECT_THAT(
        [&] { container.RegisterType<Motor>(); },
        ThrowsMessage<InjectException>("Can't inject in type 'Motor', type 'Halvane.Fuel' don't registred"));
    // A registration that failed leaves nothing behind.
    EXPECT_FALSE(container.IsRegistered<Motor>());
    // Petrol is no Motor, so neither the type nor an instance may be registered as one.
    EXPECT_THROW(container.RegisterType({&TypeOf<Motor>()}, TypeOf<Petrol>(), Singleton(), {}),
                 RegisterTypeException);
    EXPECT_THROW(container.RegisterInstance({&TypeOf<Motor>()}, std::make_shared<Petrol>()),
                 RegisterInstanceException);

    // A declaration satisfies the check at registration and puts the error off until Resolve.
    container.DeclareType<Fuel>();
    container.RegisterType<Motor>();
    EXPECT_THAT(
        [&] { container.Resolve<Motor>(); },
        ThrowsMessage<ResolveException>("Can't resolve type Halvane.Fuel while injecting in type Motor"));
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THAT(([&] { container.OverrideTypeContext<Motor, Fuel, Fuel>("", "", "x"); }),
                ThrowsMessage<TypeNotRegistredException>(HasSubstr("type Halvane.Fuel (x) not found")));
}

TEST_F(ContainerTest, SingletonsMayHoldEachOtherAndAreFreedAtShutdown) {
    // Each of the two needs the other registered first, and the declaration breaks that tie.
    container.DeclareType<Egg>();
    container.RegisterType<Hen>(Singleton());
    container.RegisterType<Egg>(Singleton());
    const Ref<Hen> hen = container.Resolve<Hen>();
    EXPECT_EQ(hen->egg->hen.get(), hen.Get());
    // The search follows the ring once and stops, giving two entries.
    EXPECT_EQ(container.CollectDependences({&TypeOf<Hen>()}).size(), 2u);
    container.Shutdown();
    // Ref does not own the hen, so it turns false once Shutdown has broken the ring and freed the
    // pair.
    EXPECT_FALSE(hen);
}

TEST_F(ContainerTest, CirclesThatCanNeverBeBuiltAreErrors) {
    container.DeclareType<Egg>();
    container.RegisterType<Hen>();
    container.RegisterType<Egg>();
    // Without a shared lifetime each hen needs a new egg and each egg a new hen, without end.
    EXPECT_THROW(container.Resolve<Hen>(), ResolveException);

    container.DeclareType<Fuel>();
    // Singletons don't help here: both needs are met at construction, so neither object can be
    // finished first. Offering a fuel from outside cuts the circle, and the failed attempt before
    // it does not stand in the way.
    container.RegisterType<Motor>(Singleton());
    container.RegisterType<Fuel, Petrol>(Singleton(), Construction::By<std::shared_ptr<Motor>>(
                                                          [](auto) { return std::make_shared<Petrol>(); }));
    EXPECT_THROW(container.Resolve<Motor>(), ResolveException);
    EXPECT_NE(container.Resolve<Motor>("", {Offer<Fuel>(std::make_shared<Diesel>())}), nullptr);
}

TEST_F(ContainerTest, ASingletonMayHoldANewObjectWhoseConstructorNeedsIt) {
    container.DeclareType<Fuel>();
    container.RegisterType<Motor>();
    container.RegisterType<Fuel, Depot>(Singleton());
    // The first motor needs the depot, the depot is created, and its field asks for a second
    // motor. That one takes the depot that is still being filled, which ends the circle.
    const auto motor = container.Resolve<Motor>();
    const auto depot = std::dynamic_pointer_cast<Depot>(motor->fuel);
    ASSERT_TRUE(depot && depot->motor);
    EXPECT_NE(depot->motor, motor);
    EXPECT_EQ(depot->motor->fuel, depot);
    EXPECT_EQ(container.Resolve<Motor>()->fuel, depot);
}

TEST_F(ContainerTest, ALinkIsBuiltWithTheNewObjectAndItsFailureIsOnlyLogged) {
    container.RegisterType<Fuel, Petrol>();
    container.RegisterType<Motor>(Singleton());
    container.DeclareType<Egg>();
    container.RegisterType<Hen>();
    // Resolving a Fuel now also builds a Hen and a Motor. The motor must hold this very fuel,
    // although each Resolve makes a new one. The hen fails because Egg is only declared, and the
    // fuel is returned all the same.
    container.RegisterLink({&TypeOf<Fuel>()}, {&TypeOf<Hen>()});
    container.RegisterLink({&TypeOf<Fuel>()}, {&TypeOf<Motor>()});
    const auto fuel = container.Resolve<Fuel>();
    EXPECT_EQ(container.Resolve<Motor>()->fuel, fuel);
    EXPECT_EQ(log.Take("Can't create link Hen() for type Fuel()"), 1);
}

TEST_F(ContainerTest, TheBuildLogIsATreeOfWhatHappened) {
    container.DeclareType<Fuel>();
    container.RegisterType<Motor>("a<b");
    const auto text = std::make_shared<std::ostringstream>();
    container.SetLog(std::make_shared<AdvancedLogXML>(text, 1));
    EXPECT_THROW(container.Resolve<Motor>("a<b"), ResolveException);
    // The log is let go before the text is read, which must by then end with the closing root tag.
    // The elements are closed although the build ended in an exception.
    container.SetLog(nullptr);
    EXPECT_THAT(text->str(),
                testing::ContainsRegex(
                    "<root>\n\t<Resolve type=\"Halvane.Motor\" tag=\"a&#60;b\" time=\"[0-9:.]{11}\">\n"
                    "\t\t<Create type=\"Halvane.Motor\">\n"
                    "\t\t\t<NoRegistrationFounded type=\"Halvane.Fuel\" info=\"Return null\" />\n"
                    "\t\t\t<Exception .*\t</Resolve>\n</root>$"));
}

}  // namespace
}  // namespace Halvane
