// Chapter 1, the dining room: the cadets talk over their plans, and Pello tries to talk the guard off his post.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// The first of four developer lines that close tovan's part. tovansDream and tovanIsDone share it
// and add their own posing and plays; as a constexpr object cannot be altered, those calls give
// changed copies, so one scene can play Story1_hide2 and the other Story1_hide. A new wording here
// shows in both scenes.
constexpr Line tutorialDone = say(developer, {"Поздравляю! Обучение Тована Драска завершено.",
                                              "Congratulations! Completed Tovan Drask's tutorial.",
                                              "Parabéns! Você concluiu o tutorial de Tovan Drask.",
                                              "¡Felicitaciones! Completaste el tutorial de Tovan Drask."});
// Both scenes add with({}), an empty cast, so tovan, posed on the line before, is not part of the
// cast here. The phrase in brackets is typed into this text and not taken from nothingHere, so a
// new wording there does not reach this line in any of the four languages.
constexpr Line whenNothingIsLeft =
    say(developer, {"Если персонаж во всех локациях говорит фразу \n(Мне здесь нечего делать...)",
                    "If a character at all locations says the phrase \n(I have nothing to do here...)",
                    "Se um personagem disser em todos os locais a frase \n(Não tenho nada para fazer aqui...)",
                    "Si un personaje dice en todos los lugares la frase \n(No tengo nada que hacer aquí...)"});
// Its "This" points back to the phrase in whenNothingIsLeft, so the two have to stay together and
// in this order. Both scenes use the line as it is, with no cast or animation added.
constexpr Line questLineIsOver = say(developer, {"Это значит, что цепочка заданий этого персонажа закончилась.",
                                                 "This means that the quest line for this character is over.",
                                                 "Isso significa que as missões desse personagem terminaram.",
                                                 "Significa que las misiones de ese personaje han terminado."});
// The last line of both tovansDream and tovanIsDone. The advice follows from the table: with
// quest(tovan) at 5 he has no row left but tovanIsDone, while the scene that carries on,
// choosingTheCorps, belongs to selra. The player gets no further in this room without changing
// character.
constexpr Line changeCharacter =
    say(developer, {"Для продолжения сюжета зайдите в казарму и смените персонажа.",
                    "To continue the story you need to go to the barracks and change the character to another.",
                    "Para continuar a história, vá ao quartel e troque de personagem.",
                    "Para continuar la historia, ve al cuartel y cambia de personaje."});

// Played once, at quest(tovan) == 1, because its row sets 2. Every text lists the languages in the
// order of the save's keys: rus, eng, portu, spa. Swapping two of them would still compile and
// show the wrong language. glad() belongs to the single line that it is called on, so a run of
// cheerful lines needs it on each.
constexpr Line quarrel[] = {
    say(tovan, {"Да что вы все трясётесь? Титаны — мелюзга, только ростом вышли!",
                "What's everyone so scared of? Titans are small fry on long legs!",
                "Que medo é esse? Titã é peixe pequeno de perna comprida!",
                "¿A qué le tienen tanto miedo? ¡Los titanes son bichos con patas largas!"}),
    say(tovan, {"Дайте нам только освоить КВЛ...", "Just wait till we get the hang of the KVL gear...",
                "É só a gente dominar o KVL...", "Esperen a que dominemos el KVL..."}),
    say(tovan, {"...и мы от них мокрого места не оставим!", "...and we'll knock them flat!",
                "...e vamos fazer picadinho deles!", "...¡y los vamos a hacer polvo!"}),
    say(tovan, {"Сколько лет я ждал! Наконец-то из меня сделают солдата.",
                "I've waited years for this. At last I get to train as a soldier.",
                "Esperei anos por isso. Finalmente vou treinar para ser soldado.",
                "Esperé años para esto. Por fin voy a entrenar como soldado."})
        .glad(),
    say(tovan, {"А там — в корпус разведки, и конец титанам!",
                "Then it's the scout corps for me, and that's the end of the titans!",
                "Depois entro para o corpo de batedores, e adeus, titãs!",
                "Luego entro al cuerpo de exploradores, ¡y se acabaron los titanes!"})
        .glad(),
    say(tovan, {"Всех перебью! И больших, и маленьких!", "I'll get them all! Tall ones, short ones, the lot!",
                "Vou acabar com todos! Os grandes e os pequenos!", "¡Voy a acabar con todos! ¡Grandes y chicos!"}),
    say(marrek, {"Прости, что прерываю подвиг. Ты в своём уме?",
                 "So sorry to interrupt the slaughter. Have you lost your mind?",
                 "Desculpe interromper o massacre. Você perdeu o juízo?",
                 "Perdón por interrumpir la masacre. ¿Perdiste el juicio?"}),
    say(marrek, {"Корпус разведки? Тот самый, откуда возвращаются одни лошади?",
                 "The scout corps? The one where only the horses come back?",
                 "Corpo de batedores? Aquele de onde só voltam os cavalos?",
                 "¿El cuerpo de exploradores? ¿Ese del que solo vuelven los caballos?"}),
    say(tovan, {"Тот самый. А что?", "That's the one. What of it?", "Esse mesmo. E daí?", "Ese mismo. ¿Y qué?"}),
    say(tovan,
        {"Тебе-то лишь бы пролезть в военную полицию да бока отлёживать!",
         "All you want is the military police and a soft bed!", "Você só quer saber de polícia militar e cama macia!",
         "¡Tú solo sueñas con la policía militar y una cama blanda!"}),
    say(marrek, {"Разумеется. И я честно в этом признаюсь.", "Naturally. I'm just honest enough to say so.",
                 "É claro. Só que eu tenho a honestidade de admitir.",
                 "Por supuesto. Solo que yo tengo la honestidad de decirlo."}),
    say(marrek, {"Всё лучше, чем корчить из себя храбреца над миской каши.",
                 "It beats playing the daredevil over a bowl of porridge.",
                 "É melhor do que bancar o valente diante de um prato de mingau.",
                 "Es mejor que hacerse el valiente frente a un plato de avena."}),
    say(marrek, {"Кричишь ты громко, Драск. Чтобы никто не слышал, как у тебя стучат зубы.",
                 "You shout a lot, Drask. I suppose it covers the sound of your knees knocking.",
                 "Você grita muito, Drask. Deve ser para ninguém ouvir seus dentes batendo de medo.",
                 "Gritas mucho, Drask. Será para que nadie oiga cómo te castañetean los dientes de miedo."}),
};

// Shown at each visit while quest(tovan) is 2, since its row sets nothing; no row of this chapter
// sets 3. The stage matters to pello as well: his waitingForTovan row asks for quest(tovan) <= 2,
// so he waits with the meat for as long as tovan is still looking for him.
constexpr Line lookingForPello[] = {
    say(tovan, {"Сельра! Вот ты где.", "Selra! There you are.", "Selra! Achei você.", "¡Selra! Aquí estás."}),
    say(tovan, {"Не знаешь, куда подевался Пелло? Я весь лагерь обегал!",
                "Any idea where Pello went? I've been all over camp!",
                "Sabe onde o Pello se meteu? Já rodei o acampamento todo!",
                "¿Sabes dónde se metió Pello? ¡Ya recorrí todo el campamento!"}),
    say(selra, {"Последний раз видела в аудитории. За книгой.", "Last I saw, in the class room. Behind a book.",
                "Da última vez, estava na sala de aula. Atrás de um livro.",
                "La última vez lo vi en el auditorio. Detrás de un libro."}),
};

// Repeats while quest(tovan) is 3, because this row changes nothing either. Partner and cast are
// those of lookingForPello, but it needs a row of its own, as the quest is compared with one exact
// value. From this stage on pello can play sharingMeat, since quest(tovan) <= 2 no longer holds.
constexpr Line encouragement[] = {
    say(selra, {"Ты весь в синяках. Как тренировка?", "You're covered in bruises. How's training?",
                "Você está todo roxo. Como vai o treino?", "Estás lleno de moretones. ¿Cómo va el entrenamiento?"}),
    say(tovan, {"Никак! За что ни возьмусь, ничего не выходит!", "Awful! Whatever I try, it goes wrong!",
                "Péssimo! Tudo o que eu tento dá errado!", "¡Pésimo! ¡Todo lo que intento me sale mal!"}),
    say(selra, {"Не изводи себя. Это не поможет.", "Stop fretting. It won't help.", "Pare de se remoer. Não adianta.",
                "Deja de atormentarte. No sirve de nada."}),
    say(selra, {"Не спеши, будь внимателен. И всё получится.", "Slow down. Be careful. You'll get it.",
                "Vá com calma. Preste atenção. Você consegue.", "Ve despacio. Ten cuidado. Lo vas a lograr."}),
};

// Two parts in one scene: the talk with fennick, then the four developer lines. The row sets
// quest(tovan) to 5, so the talk is not repeated and tovanIsDone gives the same advice from then
// on. The 5 is also one of the values that choosingTheCorps waits for. Story1_hide2 is played here
// and in selraUndecided, the two scenes that end on developer lines with a partner in the cast.
constexpr Line tovansDream[] = {
    say(fennick, {"Тован, можно к тебе подсесть?", "Tovan, mind if I sit here?", "Tovan, posso sentar aqui?",
                  "Tovan, ¿puedo sentarme aquí?"}),
    say(fennick, {"Обучение почти позади. Уже решил, где будешь служить?",
                  "Training's nearly over. Have you thought about where you'll serve?",
                  "O treinamento está quase no fim. Já decidiu onde vai servir?",
                  "El entrenamiento ya casi termina. ¿Decidiste dónde vas a servir?"}),
    say(tovan, {"Я не для того стирал руки в кровь, чтобы отсиживаться во внутренних землях.",
                "I didn't wear my hands raw to sit snug in the interior.",
                "Não esfolei as mãos para ficar no bem-bom do interior.",
                "No me despellejé las manos para vivir a salvo en el interior."}),
    say(tovan, {"Я учился драться с титанами. Этим и займусь.", "I trained to fight titans, and that's what I'll do.",
                "Treinei para lutar contra titãs, e é isso que vou fazer.",
                "Entrené para pelear contra titanes, y eso voy a hacer."}),
    say(fennick, {"Не сердись, но... их ведь не одолеть.", "Please don't be angry, but... they can't be beaten.",
                  "Não fique bravo, mas... não dá para vencê-los.", "No te enojes, pero... no se les puede ganar."}),
    say(fennick, {"В глубине души ты и сам это знаешь.", "Deep down, I think you know that.",
                  "No fundo, você sabe disso.", "En el fondo, tú también lo sabes."}),
    say(fennick, {"Они съели тысячи людей. И каждого кто-то ждал домой.",
                  "They've eaten thousands. And someone was waiting up for every one.",
                  "Eles devoraram milhares. E cada um tinha alguém esperando em casa.",
                  "Se han comido a miles. Y a cada uno lo esperaba alguien en casa."}),
    say(fennick, {"Каждого пятого из нас больше нет, Тован.", "One in five of us is gone, Tovan.",
                  "De cada cinco de nós, um se foi, Tovan.", "Perdimos a uno de cada cinco, Tovan."}),
    say(fennick, {"Людям эту войну не выиграть.", "This isn't a war mankind can win.",
                  "A humanidade não tem como ganhar essa guerra.", "La humanidad no puede ganar esta guerra."}),
    say(tovan, {"И что теперь? Лечь — и лапки кверху?", "So that's it? You just lie down and quit?",
                "E pronto? Você vai jogar a toalha?", "¿Y ya está? ¿Vas a tirar la toalla?"}),
    say(tovan, {"Ты и правда поверил, что они непобедимы?", "You honestly believe nothing can stop them?",
                "Acredita mesmo que eles são invencíveis?", "¿De verdad te creíste que son invencibles?"}),
    say(tovan, {"Да, пока что били только нас. Не спорю.", "Fine, we've lost every fight so far. I won't deny it.",
                "Tá, até agora a gente só apanhou. Não nego.", "Sí, hasta ahora solo hemos perdido. No lo niego."}),
    say(tovan, {"Так ведь мы дрались вслепую! Мы о них ничего не знали!",
                "But we were fighting blind! We didn't know the first thing about them!",
                "Mas lutávamos às cegas! Não sabíamos nada sobre eles!",
                "¡Pero peleábamos a ciegas! ¡No sabíamos nada de ellos!"}),
    say(tovan, {"Толпой их не возьмёшь. Для них толпа — это просто обед побольше.",
                "Numbers alone won't do it. To them, a bigger army's just a bigger meal.",
                "Só número não resolve. Para eles, exército maior é só prato mais cheio.",
                "No basta con ser muchos. Para ellos, un ejército más grande es solo un plato más lleno."}),
    say(tovan, {"Но каждый разгром нас чему-то научил. А раз мы учимся, есть надежда!",
                "But every beating taught us something. And while we're learning, there's hope!",
                "Mas cada derrota ensinou alguma coisa. E, enquanto a gente aprende, há esperança!",
                "Pero cada derrota nos enseñó algo. ¡Y mientras aprendamos, hay esperanza!"}),
    say(tovan, {"За нашу тактику заплачено тысячами жизней. Я не дам ей пропасть зря!",
                "Thousands paid for our tactics with their lives. I won't see that thrown away!",
                "Nossa estratégia custou milhares de vidas. Não vou deixar que joguem isso fora!",
                "Nuestra estrategia costó miles de vidas. ¡No dejaré que la tiren a la basura!"}),
    say(tovan, {"Клянусь, я покончу со всеми титанами и выйду за стены через открытые ворота!",
                "I swear I'll finish every titan there is, and walk out of these walls by the front gate!",
                "Juro que vou acabar com todos os titãs e sair destas muralhas pelo portão da frente!",
                "¡Juro que acabaré con todos los titanes y saldré de estas murallas por la puerta grande!"}),
    say(tovan, {"Вот о чём я мечтаю. И рано ты хоронишь человечество, Феннек!",
                "That's what I dream of. Don't you go burying mankind yet, Fennick!",
                "É com isso que eu sonho. Ainda é cedo para enterrar a humanidade, Fennick!",
                "Con eso sueño. ¡Todavía no entierres a la humanidad, Fennick!"}),
    tutorialDone.posing(tovan).plays("Story1_hide2"),
    whenNothingIsLeft.with({}),
    questLineIsOver,
    changeCharacter,
};

// Its row has no condition on the quest, so it takes tovan at every value that the four rows above
// it refuse; after tovansDream that is 5. It must stay below them or it would hide them all. Only
// the first line of nothingHere is borrowed, and the four shared lines replace whatever follows it
// there.
constexpr Line tovanIsDone[] = {
    nothingHere[0],
    // Repeated at every visit, for a player who has missed how to go on.
    tutorialDone.posing(tovan).plays("Story1_hide"),
    whenNothingIsLeft.with({}),
    questLineIsOver,
    changeCharacter,
};

// Fits at quest(pello) == 5 only while quest(tovan) is 2 or less. With pello at 5 and tovan at 2
// this scene plays; once tovan reaches 3 the second condition fails and the next row, sharingMeat,
// takes over. The row sets nothing, so pello stays at 5 and can come back. He is alone in the
// cast, which agrees with the empty seat that he speaks of.
constexpr Line waitingForTovan[] = {
    say(pello,
        {"Тован ещё не вернулся. Его место пустует.", "Tovan isn't back yet. His seat's still empty.",
         "O Tovan ainda não voltou. O lugar dele continua vazio.", "Tovan aún no ha vuelto. Su lugar sigue vacío."}),
    say(pello, {"Подожду. Вот он обрадуется мясу после тренировки!",
                "I'll wait. He'll be so glad of some meat after training!",
                "Vou esperar. Ele vai adorar uma carne depois do treino!",
                "Voy a esperar. ¡Qué gusto le va a dar comer carne después de entrenar!"}),
};

// Its row does not test quest(tovan), because the row above has already taken the cases up to 2.
// Swapping the two rows would play this scene with tovan in it while he is still away. It sets
// quest(pello) to 6, which stops it from repeating and is one of the conditions for
// choosingTheCorps. The last line uses the shared constant silence in place of four texts.
constexpr Line sharingMeat[] = {
    say(pello, {"Только тихо... Я достал нам мяса. Тут ровно на троих.",
                "Don't shout, but... I got us some meat. Exactly three portions.",
                "Não gritem, mas... consegui carne para a gente. Três porções exatas.",
                "No griten, pero... conseguí carne. Tres porciones exactas."}),
    say(tovan, {"Пелло!..", "Pello...!", "Pello...!", "¡Pello...!"}).glad(),
    say(selra, {"Спасибо. Ты рисковал.", "Thank you. You took a risk.", "Obrigada. Você se arriscou.",
                "Gracias. Te arriesgaste."}),
    say(tovan,
        {"Вот попаду в корпус разведки и отобью внешнюю стену. Острел снова будет наш!",
         "Once I'm in the scout corps, I'll take back the outer wall. Ostrel will be ours again!",
         "Quando eu entrar para o corpo de batedores, vou retomar a muralha externa. Ostrel vai ser nossa de novo!",
         "Cuando entre al cuerpo de exploradores, recuperaré la muralla exterior. ¡Ostrel volverá a ser nuestra!"})
        .glad(),
    say(tovan,
        {"И мясо у нас будет каждый день! Хоть на завтрак!", "Then we'll have meat every day! Even for breakfast!",
         "Aí vamos comer carne todo dia! Até no café da manhã!",
         "¡Y comeremos carne todos los días! ¡Hasta en el desayuno!"})
        .glad(),
    say(pello, {"Это... это вздор, Тован. Я считал и так и этак: нам не победить.",
                "That's... that's nonsense, Tovan. I've worked it out every way, and we never win.",
                "Isso... isso é bobagem, Tovan. Já fiz todas as contas, e a gente nunca vence.",
                "Eso... eso es un disparate, Tovan. Ya hice todas las cuentas y nunca ganamos."}),
    say(pello, {"Жить за стенами, день за днём, — вот и всё, что мы можем.",
                "All we can do is stay behind the walls and live one more day.",
                "Só nos resta viver atrás das muralhas, um dia de cada vez.",
                "Lo único que podemos hacer es vivir tras las murallas, un día a la vez."}),
    say(pello, {"Не геройствуй, прошу тебя. Погибнешь, как мои мама с папой.",
                "Please don't play the hero. You'll die, just like my mother and father.",
                "Não banque o herói, por favor. Você vai morrer, igual aos meus pais.",
                "No te hagas el héroe, por favor. Vas a morir, igual que mis padres."}),
    say(tovan, {"А что лучше? Сидеть и ждать, пока титаны нас доедят?",
                "So what's better? Sitting here while the titans finish their meal?",
                "E o que é melhor? Ficar sentado enquanto os titãs terminam de nos devorar?",
                "¿Y qué es mejor? ¿Sentarnos a esperar a que los titanes terminen de comernos?"}),
    say(tovan, {"Ты сам-то себя слышишь? Как не стыдно!", "Listen to yourself! You should be ashamed!",
                "Olha o que você está dizendo! Que vergonha!", "¡Escúchate! ¡Debería darte vergüenza!"}),
    say(pello,
        {"Но у нас же ничего не осталось. Ни дома, ни земли...", "But we have nothing left. No home, no land...",
         "Mas não sobrou nada para nós. Nem casa, nem terra...", "Pero ya no nos queda nada. Ni casa, ni tierra..."}),
    say(tovan, {"Отговорки! Одни отговорки!", "Excuses! Nothing but excuses!", "Conversa! Isso não passa de desculpa!",
                "¡Excusas! ¡Puras excusas!"}),
    say(tovan, {"Слабак! Тебе бы загон покрепче да сена побольше, ты и рад!",
                "You weakling! Give you a stall and some hay and you'd moo for joy!",
                "Seu fracote! Com um curral e um pouco de feno, você mugia de alegria!",
                "¡Debilucho! ¡Con un corral y un poco de heno mugirías de gusto!"}),
    say(selra, {"Тован. Замолчи.", "Tovan. Be quiet.", "Tovan. Cale a boca.", "Tovan. Cállate."}),
    say(selra, {"Если Пелло слабак, то и мы с тобой тоже.", "If Pello is weak, so are you. So am I.",
                "Se o Pello é fraco, você também é. E eu também.", "Si Pello es débil, tú también. Y yo."}),
    say(selra, {"От того титана мы бы сами не ушли.", "We'd never have escaped that titan on our own.",
                "Sozinhos, nunca teríamos escapado daquele titã.", "Solos nunca habríamos escapado de aquel titán."}),
    say(selra,
        {"И из города бы не выбрались.", "Or made it out of town.", "Nem saído da cidade.", "Ni salido de la ciudad."}),
    say(selra, {"Каждый раз кто-то протягивал нам руку.", "Every time, someone held out a hand.",
                "Todas as vezes, alguém nos estendeu a mão.", "Siempre hubo alguien que nos tendió la mano."}),
    say(selra,
        {"Даже сейчас. Посмотри в тарелку и вспомни, кто её наполнил.", "Even now. Look at your plate. Who filled it?",
         "Inclusive agora. Olhe para o seu prato. Quem foi que encheu?",
         "Incluso ahora. Mira tu plato. ¿Quién lo llenó?"}),
    say(tovan, silence),
};

// The position is the answer, counted from 1. Entry 0 is firstAnswer 1 and leads to
// feigningIllness and the verdict(1, ...) rows, entry 1 is 2 and leads to raisingTheAlarm, entry 2
// is 3 and leads to beggingForFood. Moving an entry without renumbering the rows would let the
// guard reply to something that pello has not said.
constexpr Text pretexts[] = {
    {"Мне плохо", "I feel bad", "Sinto-me mal", "Me siento mal"},
    {"Титаны близко", "Vuveda are close", "Os titãs estão perto", "Los titanes estan cerca"},
    {"Я голоден", "I'm hungry", "Estou com fome", "Tengo hambre"},
};
// The second menu after pretext 1, again counted from 1: the head gives secondAnswer 1 and
// headache, the leg 2 and soreLeg, the arm 3 and brokenArm. The three second menus all reuse the
// numbers 1 to 3, so secondAnswer means nothing by itself, and verdict compares both answers.
constexpr Text ailments[] = {
    {"Болит голова", "Head hurts", "Dor de cabeça", "Me duele la cabeza"},
    {"Болит нога", "Leg hurts", "A perna dói", "Me duele la pierna"},
    {"Болит рука", "Arm hurts", "O braço dói", "Me duele el brazo"},
};
// The second menu after pretext 2, and the only one with a way past the guard. Its first entry,
// the scouts, picks verdict(2, 1), the one row that sets quest(pello) to 4. The second leads to
// patrolGossip and the third to eyewitness, and both leave the quest at 3.
constexpr Text sources[] = {
    {"Прибыли разведчики", "Scouts have arrived", "Escoteiros chegaram", "Llegaron los scouts"},
    {"Я слышал разговор", "I heard a conversation", "Ouvi uma conversa", "Escuché una conversación"},
    {"Я видел титанов", "I saw titans", "Eu vi titãs", "Vi titanes"},
};
// The second menu after pretext 3: being robbed leads to stolenPortion, not having enough to
// smallPortions, having given everything to fedTheFamily. None of them moves the quest, so this
// branch always ends in a refusal.
constexpr Text hardships[] = {
    {"Меня обокрали", "I got robbed", "Fui roubado", "Me robaron"},
    {"Я не наелся", "It's not enough", "Eu não comi", "No comí"},
    {"Я всё отдал", "I gave everything", "Eu dei tudo", "Yo lo di todo"},
};

// The common last line of the eight verdicts that fail; scoutsReport, the ninth, does without it.
// Their rows forget both answers and leave quest(pello) at 3, so the next visit starts again with
// approachingTheGuard, as the thought suggests. A change here shows in all eight, so a remark on
// one refusal belongs in that verdict's own array, before this line.
constexpr Line backToThinking = say(pello, {"(Не сработало... Надо придумать что-нибудь поубедительнее.)",
                                            "(That didn't move him an inch... I need a better story.)",
                                            "(Ele nem se mexeu... Preciso de uma história melhor.)",
                                            "(Ni se inmutó... Necesito una historia mejor.)"})
                                    .thinking();

// The first of the three stages of one talk. Its four lines have the numbers 0 to 3, which is why
// objection starts from 4. Adding or removing a line here means changing that 4 and also the 7 in
// verdict. The last line offers the first menu, and the row names no then, because the answer
// leads on to another row instead of out of the room.
constexpr Line approachingTheGuard[] = {
    say(guard,
        {"Хр-р... А? Кто тут? Тебе чего здесь надо, кадет?", "Zzz... Huh? Who's that? What are you doing here, cadet?",
         "Zzz... Hã? Quem está aí? O que faz aqui, cadete?", "Zzz... ¿Eh? ¿Quién anda ahí? ¿Qué haces aquí, cadete?"}),
    say(pello,
        {"Я... п-понимаете... я просто не знаю, что делать...",
         "I... y-you see, sir... I just don't know what to do...", "Eu... s-sabe, senhor... eu não sei o que fazer...",
         "Yo... v-verá, señor... es que no sé qué hacer..."}),
    say(guard, {"Чего ты там бормочешь? Говори толком.", "What are you mumbling about? Spit it out.",
                "Que é que você está resmungando? Desembucha.", "¿De qué hablas? Suéltalo de una vez."}),
    ponder(pello).offering(pretexts).plays("Story1_menu"),
};

constexpr Line feigningIllness[] = {
    say(pello, {"Мне что-то нехорошо. Вы не проводите меня в медпункт?",
                "I don't feel at all well. Could you walk me to the first-aid post?",
                "Não estou nada bem. O senhor me leva até a enfermaria?",
                "No me siento nada bien. ¿Podría llevarme a la enfermería?"})
        .plays("Story1_menu2"),
    say(guard,
        {"Я тебе не нянька, я на посту. Попроси кого другого.", "I'm on duty, and I'm no nursemaid. Find someone else.",
         "Estou de serviço, não sou babá. Peça a outro.", "Estoy de guardia, no de niñera. Pídeselo a otro."}),
    ponder(pello).offering(ailments).plays("Story1_menu"),
};

// The middle stage of the route that succeeds: firstAnswer 2 here, then secondAnswer 1. The guard
// objects that he would have been told, and the sources menu answers just that. The list offered
// must belong to this pretext: with ailments the code would still compile, but the verdict(2, ...)
// rows would answer a headache with a report from the scouts.
constexpr Line raisingTheAlarm[] = {
    say(pello, {"Титаны совсем близко! Надо срочно готовить лагерь к бою!",
                "The titans are almost here! We have to get the camp ready for battle!",
                "Os titãs estão chegando! É preciso preparar o acampamento para a batalha!",
                "¡Los titanes ya están cerca! ¡Hay que preparar el campamento para la batalla!"})
        .plays("Story1_menu2"),
    say(guard, {"Титаны, как же. Уж меня бы разбудили... то есть известили.",
                "Titans, eh? If that were true, someone would've woken me. Told me, I mean.",
                "Titãs, sei. Se fosse verdade, já teriam me acordado. Digo, avisado.",
                "Titanes, claro. Si fuera cierto, ya me habrían despertado. Digo, avisado."}),
    ponder(pello).offering(sources).plays("Story1_menu"),
};

// Follows firstAnswer 3. Like the other objections its row sets nothing, and that is needed:
// firstAnswer has to last until the second choice, when verdict compares the two together. If the
// answers were forgotten at this point, no verdict could fit and the talk would fall back to
// approachingTheGuard.
constexpr Line beggingForFood[] = {
    say(pello, {"Я ужасно голоден. У вас не найдётся хоть корочки?",
                "I'm terribly hungry, sir. Could you spare anything? A crust?",
                "Estou morrendo de fome. O senhor não teria nem um pedacinho de pão?",
                "Me muero de hambre. ¿No tendría aunque sea un pedacito de pan?"})
        .plays("Story1_menu2"),
    say(guard, {"Припасов в обрез. А свою порцию ты уже получил.", "Supplies are short, and you've had your share.",
                "A comida está contada, e você já recebeu a sua porção.",
                "La comida está contada y tú ya recibiste tu ración."}),
    ponder(pello).offering(hardships).plays("Story1_menu"),
};

constexpr Line headache[] = {
    say(pello, {"Но у меня голова раскалывается! Я, кажется, сейчас упаду в обморок...",
                "But my head is splitting! I think I'm about to faint...",
                "Mas minha cabeça vai explodir! Acho que vou desmaiar...",
                "¡Pero se me parte la cabeza! Creo que me voy a desmayar..."})
        .plays("Story1_menu2"),
    say(guard,
        {"От головной боли ещё никто не помер. Топай отсюда.", "Nobody ever died of a headache. Clear off.",
         "Ninguém nunca morreu de dor de cabeça. Circulando.", "Nadie se ha muerto de un dolor de cabeza. Andando."}),
    backToThinking,
};

// For the answers 1 and 2. verdict(1, 1) above it fails on the second answer, so this is the first
// row that fits. A wrong choice costs nothing in these rows: the answers are forgotten, Map0
// follows and the quest stays at 3, so the player can come back and try another pair.
constexpr Line soreLeg[] = {
    say(pello, {"Но нога так болит, что сам я до медпункта не дойду!",
                "But my leg hurts so much, I'll never reach the first-aid post alone!",
                "Mas minha perna dói tanto que não chego à enfermaria sozinho!",
                "¡Pero me duele tanto la pierna que no llego solo a la enfermería!"})
        .plays("Story1_menu2"),
    say(guard, {"Сюда же как-то дошёл. Вот и туда дойдёшь.", "That leg got you here. It'll get you there.",
                "Essa perna trouxe você até aqui. Leva até lá também.",
                "Esa pierna te trajo hasta aquí. También te llevará hasta allá."}),
    backToThinking,
};

// For the answers 1 and 3. A fourth ailment would need at least an entry in the menu, an array
// like this one and a verdict(1, 4, ...) row. Without the row the choice would fall through to
// objection(1), and the player would get the same objection and the same menu again.
constexpr Line brokenArm[] = {
    say(pello,
        {"По-моему, у меня сломана рука. Возможно, в двух местах!",
         "I believe my arm is broken. Possibly in two places!", "Acho que quebrei o braço. Talvez em dois lugares!",
         "Creo que me rompí el brazo. ¡Tal vez en dos partes!"})
        .plays("Story1_menu2"),
    say(guard, {"В медпункте починят. А мне не мешай службу нести.",
                "They'll fix it at the first-aid post. Now stop keeping me from my duty.",
                "Na enfermaria eles consertam. Agora pare de atrapalhar o meu serviço.",
                "En la enfermería te lo arreglan. Y ya no me distraigas, que estoy de servicio."}),
    backToThinking,
};

// The one verdict that gets the guard away from the door. Its row sets quest(pello) to 4, after
// which none of the persuasion rows fits, since they all ask for 3. The same 4 lets bretta, at her
// quest 3, get guardIsGone instead of sentAway. In place of backToThinking it ends on a line that
// plays Story1_hide3, right after the guard has said that he will go and ask.
constexpr Line scoutsReport[] = {
    say(pello, {"Только что из-за стены вернулись разведчики. Они докладывают: титаны идут сюда!",
                "The scouts have just come in from beyond the wall. They report titans heading this way!",
                "Os batedores acabaram de voltar de fora da muralha. Dizem que há titãs vindo para cá!",
                "Los exploradores acaban de volver del otro lado de la muralla. ¡Informan que vienen titanes!"})
        .plays("Story1_menu2"),
    say(guard, {"Разведчики? Быть того не может... Стой тут, я сбегаю спрошу у начальника!",
                "The scouts? That can't be... Stay put, I've got to ask the chief!",
                "Os batedores? Não pode ser... Fique aí, vou confirmar com o chefe!",
                "¿Los exploradores? No puede ser... ¡Quédate ahí, voy a preguntarle al jefe!"}),
    say(pello, {"Получилось... Надо же, получилось!", "It worked... It actually worked!",
                "Deu certo... Não é que deu certo?", "Funcionó... ¡De verdad funcionó!"})
        .plays("Story1_hide3"),
};

// For the answers 2 and 2. The pretext is the one that can succeed, but that alone is not enough.
// As the row forgets both answers and not just the second, the player has to choose the pretext
// again at the next visit before reaching the sources menu once more.
constexpr Line patrolGossip[] = {
    say(pello, {"Я сам слышал, как патрульные на площади говорили о титанах!",
                "I overheard the patrolmen in the square. They were talking about titans!",
                "Eu ouvi os patrulheiros na praça. Eles estavam falando de titãs!",
                "Oí a los patrulleros en la plaza. ¡Estaban hablando de titanes!"})
        .plays("Story1_menu2"),
    say(guard,
        {"Нашёл кого слушать. Пьяницы и лодыри, все как один.", "The patrol? Drunks and loafers, every man of them.",
         "A patrulha? Um bando de bêbados e vagabundos.", "¿La patrulla? Puros borrachos y holgazanes."}),
    backToThinking,
};

// For the answers 2 and 3. The menu entry is only a short label, and pello's first line then says
// the same thing in full; this holds for each verdict and objection. The entry and the line
// therefore have to make the same claim, in each language, when one of them is reworded.
constexpr Line eyewitness[] = {
    say(pello, {"Я видел их своими глазами! У внутренней стены, у самого Кальвина!",
                "I saw them with my own eyes! Right by Kalvine, the inner wall!",
                "Eu vi com meus próprios olhos! Bem perto de Kalvine, a muralha interna!",
                "¡Los vi con mis propios ojos! ¡Junto a Kalvine, la muralla interior!"})
        .plays("Story1_menu2"),
    say(guard, {"Померещилось тебе. Титан не мышь, у стены его давно бы заметили.",
                "You dreamed it. A titan's no mouse. By the wall, he'd have been spotted long ago.",
                "Você sonhou. Titã não é rato: perto da muralha, já teriam visto faz tempo.",
                "Lo soñaste. Un titán no es un ratón: junto a la muralla lo habrían visto hace rato."}),
    backToThinking,
};

// For the answers 3 and 1. The cast is fixed by verdict and holds only pello and the guard. A
// third speaker in a single reply would have to be brought in on his line, the way gorrik is in
// talkOfHome, and not by changing the shared cast.
constexpr Line stolenPortion[] = {
    say(pello, {"Мою порцию украли! Я только отвернулся, а вора и след простыл.",
                "My portion was stolen! I looked away for a second, and the thief was gone.",
                "Roubaram a minha porção! Virei o rosto um segundo, e o ladrão sumiu.",
                "¡Me robaron la ración! Me distraje un segundo y el ladrón se esfumó."})
        .plays("Story1_menu2"),
    say(guard, {"А я тут при чём? В другой раз не зевай.", "Not my problem. Next time, keep an eye on your plate.",
                "Não é problema meu. Da próxima vez, fique de olho no prato.",
                "No es mi problema. La próxima vez, vigila tu plato."}),
    backToThinking,
};

// For the answers 3 and 2. The length of a verdict is free, unlike that of the two stages before
// it: no later stage counts on from its end, and its row goes to Map0 when the lines are over. A
// line can be added here without touching any starting number.
constexpr Line smallPortions[] = {
    say(pello, {"Но на такой порции не прожить! Я замерял: там четыре ложки.",
                "But nobody can live on those portions! I measured: four spoonfuls.",
                "Mas ninguém vive com uma porção dessas! Eu medi: quatro colheradas.",
                "¡Pero con esas raciones no se puede vivir! Las medí: cuatro cucharadas."})
        .plays("Story1_menu2"),
    say(guard, {"У всех четыре. И ничего, не скулят.", "Same four as everybody else gets.",
                "As mesmas quatro de todo mundo.", "Las mismas cuatro que les tocan a todos."}),
    backToThinking,
};

// For the answers 3 and 3, the last of the nine verdicts. Three pretexts with three details each
// give nine pairs, and each pair has its row, so no choice from the menus drops through to an
// objection a second time.
constexpr Line fedTheFamily[] = {
    say(pello, {"Я всю свою еду отдал родным. Всё до крошки...", "I gave all my food to my family. Every last crumb...",
                "Dei toda a minha comida para a minha família. Até a última migalha...",
                "Le di toda mi comida a mi familia. Hasta la última migaja..."})
        .plays("Story1_menu2"),
    say(guard,
        {"И что, мне теперь свою тебе отдать? Ступай, ступай.",
         "And now I'm to give you mine, is that it? On your way.", "E agora quer que eu dê a minha? Vai andando, vai.",
         "¿Y ahora quieres que te dé la mía? Anda, lárgate."}),
    backToThinking,
};

// The scene where four stories meet. Its row asks for exact values: selra 1, pello 6, tovan 5 and
// bretta 4. sharingMeat sets pello's and tovansDream sets tovan's, while no row of this chapter
// sets bretta's. If one is off, say pello still at 5, selra gets selraUndecided instead. It plays
// once, since it sets quest(selra) to 2, and neither of her two rows fits after that. startled()
// affects only tovan's first reply.
constexpr Line choosingTheCorps[] = {
    say(pello,
        {"Я всё взвесил. Я... я иду в корпус разведки.", "I've weighed it all up. I'm... I'm joining the scout corps.",
         "Já pesei os prós e os contras. Eu... eu vou para o corpo de batedores.",
         "Ya lo pensé bien. Voy... voy a entrar al cuerpo de exploradores."}),
    say(tovan,
        {"Ты?! Шутишь, что ли?", "You?! Are you serious?", "Você?! Está falando sério?", "¡¿Tú?! ¿Hablas en serio?"})
        .startled(),
    say(tovan, {"Ты же у нас первый по теории! Вот и работай головой, а не суй её титану в пасть!",
                "You're brilliant at theory! Use that head, don't stick it in a titan's mouth!",
                "Você é um gênio na teoria! Use a cabeça, em vez de enfiá-la na boca de um titã!",
                "¡Eres un genio para la teoría! ¡Usa la cabeza, no la metas en la boca de un titán!"}),
    say(pello, {"Я не буду вам мешать. Даю слово.", "I won't slow anyone down. You have my word.",
                "Não vou atrapalhar ninguém. Dou a minha palavra.", "No voy a estorbarle a nadie. Te doy mi palabra."}),
    say(selra, {"Значит, в разведку идём втроём.", "Then that's three of us for the scouts.",
                "Então somos três nos batedores.", "Entonces los tres seremos exploradores."}),
    say(tovan, {"И ты туда же! Ты лучшая из нас, тебе прямая дорога в военную полицию!",
                "Not you too! You're the best we've got. Go to the military police!",
                "Até você?! Você é a melhor de nós. Vá para a polícia militar!",
                "¡¿Tú también?! Eres la mejor de todos. ¡Vete a la policía militar!"}),
    say(selra, {"Выбирай. Я запишусь туда же.", "You choose. I'll sign the same list.",
                "Escolha. Eu me alisto no mesmo lugar.", "Elige tú. Yo me alisto en el mismo lugar."}),
    say(selra,
        {"Хоть в гарнизон, ворота сторожить.", "Even the garrison's. I can watch a gate.",
         "Nem que seja na guarnição. Sei vigiar um portão.", "Aunque sea en la guarnición. Sé vigilar una puerta."}),
    say(selra, {"Без меня ты и недели не проживёшь.", "Without me, you wouldn't last a week.",
                "Sem mim, você não dura uma semana.", "Sin mí no duras ni una semana."}),
    say(tovan, {"Да кто тебя просил со мной нянчиться?!", "I never asked for a nanny!", "Eu nunca pedi uma babá!",
                "¡Nunca pedí una niñera!"}),
    say(selra, {"Одну семью я уже потеряла. Вторую не отдам.", "I lost one family. I won't lose another.",
                "Já perdi uma família. Não vou perder outra.", "Ya perdí una familia. No voy a perder otra."}),
};

// What selra gets at quest 1 until the other three have come far enough. Its row tests her quest
// alone, so it has to stay below choosingTheCorps, or that scene could never play. It sets nothing
// and can be repeated. The closing developer line tells the player what is still needed; it poses
// selra, the played character, and not her partner tamsk.
constexpr Line selraUndecided[] = {
    say(tamsk, {"О, Сельра! Привет! Приятного аппетита!", "Oh, hi, Selra! How's the slop?",
                "Opa, Selra! E aí, a gororoba está boa?", "¡Eh, hola, Selra! ¿Qué tal el engrudo?"}),
    say(tamsk, {"Слушай, а ты куда после учёбы? Тебя ж везде с руками оторвут!",
                "So where are you off to after training? They'll all be fighting over you!",
                "E depois do treinamento, vai servir onde? Vão sair no tapa por você!",
                "Oye, ¿dónde vas a servir después del entrenamiento? ¡Se van a pelear por ti!"}),
    say(selra, {"Пока не знаю.", "I don't know yet.", "Ainda não sei.", "Todavía no sé."}),
    say(selra, {"(Туда же, куда и Тован.)", "(Wherever Tovan goes.)", "(Onde o Tovan estiver.)", "(Donde esté Tovan.)"})
        .thinking(),
    say(developer, {"Обучение закончится, когда Вы выполните все задания за всех персонажей.",
                    "The training will end when you complete all the missions for all the characters.",
                    "O treinamento terminará quando você concluir todas as missões de todos os personagens.",
                    "El entrenamiento terminará cuando completes todas las misiones de todos los personajes."})
        .posing(selra)
        .plays("Story1_hide2"),
};

// Played once, as its row moves quest(bretta) from 1 to 2. At 2 none of her own rows fits, and her
// next scenes wait for 3, which no row here sets. The last line is a thought: it has thinking()
// and stands in brackets in all four languages, as do the other thoughts in this chapter, so the
// two marks should be kept together.
constexpr Line askingMarrek[] = {
    say(bretta, {"Маррек! Ты же у нас самый умный. Выручишь?", "Marrek! You're the cleverest one here. Do me a favor?",
                 "Marrek! Você que é o mais inteligente daqui, me dá uma mão?",
                 "¡Marrek! Tú que eres el más listo de aquí, ¿me ayudas?"}),
    say(marrek, {"Насчёт ума не поспоришь. В чём дело?", "No argument on the first part. What favor?",
                 "Da primeira parte eu não discordo. Com o quê?", "Lo primero no lo discuto. ¿Con qué?"}),
    say(marrek, {"И главное: что мне за это будет?", "And more to the point, what do I get out of it?",
                 "E o principal: o que eu ganho com isso?", "Y lo más importante: ¿qué gano yo?"}),
    say(bretta, {"Да сущий пустяк! Отвлеки на минутку охранника столовой.",
                 "It's a tiny thing! Just distract the dining room guard for a minute.",
                 "É coisinha à toa! Só distrair o guarda da sala de jantar por um minuto.",
                 "¡Es una cosita de nada! Solo distrae un minuto al guardia del comedor."}),
    say(marrek, {"Дай угадаю. А ты тем временем совершенно случайно окажешься в кладовой.",
                 "Let me guess. Meanwhile, you happen to wander into the pantry.",
                 "Deixe-me adivinhar. Enquanto isso, você vai parar na despensa sem querer.",
                 "Déjame adivinar. Mientras tanto, tú apareces por casualidad en la despensa."}),
    say(bretta, {"Точно! Говорю же, умный!", "Exactly! See? Clever!", "Isso! Não falei que você era inteligente?",
                 "¡Exacto! ¿Ves que eres listo?"}),
    say(marrek, {"Достаточно умный, чтобы знать: поймают — отчислят обоих.",
                 "Clever enough to know that if we're caught, we're both expelled.",
                 "O bastante para saber que, se nos pegarem, expulsam os dois.",
                 "Lo bastante para saber que, si nos atrapan, nos expulsan a los dos."}),
    say(marrek, {"Менять блестящую карьеру на окорок? Нет уж.", "My glittering career for a ham? No, thank you.",
                 "Trocar minha carreira brilhante por um presunto? Não, obrigado.",
                 "¿Mi brillante carrera por un jamón? No, gracias."}),
    say(bretta, {"Да я тебя не выдам, у меня рот будет занят! Выгонят только меня.",
                 "I'd never tell on you, my mouth would be full! I'd be the only one thrown out.",
                 "Eu nunca ia te entregar, ia estar de boca cheia! Só eu seria expulsa.",
                 "¡Jamás te delataría: tendría la boca llena! Solo me expulsarían a mí."}),
    say(marrek, {"Ты ненормальная. Я в этом не участвую, и разговора этого не было.",
                 "You're out of your mind. Leave me out of it. We never spoke.",
                 "Você é maluca. Estou fora, e esta conversa nunca aconteceu.",
                 "Estás loca. No cuentes conmigo, y esta charla nunca ocurrió."}),
    say(bretta, {"(Ну и жуй свою кашу. Поищу кого-нибудь похрабрее.)",
                 "(Enjoy your porridge, then. I'll find someone with more guts.)",
                 "(Então fique com o seu mingau. Vou achar alguém mais corajoso.)",
                 "(Pues quédate con tu avena. Ya encontraré a alguien más valiente.)"})
        .thinking(),
};

// bretta's scene at quest 3 unless quest(pello) is exactly 4. Its row tests only her own quest, so
// it has to stay below the guardIsGone row with its extra condition; placed above, it would show
// the guard even after pello has lured him away. It sets nothing, so she can be sent off any
// number of times.
constexpr Line sentAway[] = {
    say(guard, {"Опять ты? Чего тут вынюхиваешь?", "You again? What are you sniffing around here for?",
                "Você de novo? O que está farejando por aqui?", "¿Tú otra vez? ¿Qué andas olfateando por aquí?"}),
    say(guard, {"До обеда ещё спать и спать. А ну, марш отсюда!", "Lunch is a good three naps away. Out you go!",
                "Faltam uns três cochilos para o almoço. Fora daqui!",
                "Faltan como tres siestas para el almuerzo. ¡Fuera de aquí!"}),
    say(bretta, {"Ой, простите! Ноги сами принесли!", "Oops, sorry! My feet just brought me here!",
                 "Opa, desculpa! Meus pés vieram sozinhos!", "¡Uy, perdón! ¡Mis pies me trajeron solos!"}),
    say(bretta, {"(Ну и где этот Пелло? Мясо же ждёт!)", "(Where is Pello? The meat's waiting!)",
                 "(Cadê o Pello? A carne está esperando!)", "(¿Dónde está Pello? ¡La carne me espera!)"})
        .thinking(),
};

// Depends on two characters: bretta at 3 and pello at 4, the value that scoutsReport sets. This is
// the one row whose then is not Map0: it goes straight on to Story12. It changes neither quest, so
// nothing in this chapter stops the scene from fitting again. Only bretta is in the cast, to match
// the text.
constexpr Line guardIsGone[] = {
    say(bretta, {"(Охранника нет! Значит, у Пелло всё-таки получилось!)",
                 "(There is no guard here, so Pello managed to do it after all!)",
                 "(O guarda sumiu! Então o Pello conseguiu mesmo!)",
                 "(¡No está el guardia! ¡Así que Pello lo logró después de todo!)"})
        .thinking(),
};

// Fits at quest(tamsk) == 0, the value that a new game gives every character, so no other scene
// has to come first. The row then sets 1 and the scene does not return. tamsk heads the cast
// although marrek speaks first: in each row the first place belongs to the played character,
// whatever the order of the lines.
constexpr Line marrekPassed[] = {
    say(marrek, {"Есть! Экзамен сдан! Можете аплодировать.", "Yes! Passed the exam! You may applaud.",
                 "Isso! Passei na prova! Podem aplaudir.", "¡Sí! ¡Aprobé el examen! Pueden aplaudir."}),
    say(marrek, {"Ещё на шаг ближе к военной полиции. Как же мне пойдёт их мундир!",
                 "One step closer to the military police. That uniform is going to suit me so well.",
                 "Mais um passo rumo à polícia militar. Aquela farda vai cair tão bem em mim.",
                 "Un paso más hacia la policía militar. Qué bien me va a quedar ese uniforme."}),
    say(tamsk, {"Вот чёрт! Чтоб он провалился, этот экзамен!", "Blast it! Stupid, rotten exam!",
                "Droga! Porcaria de prova!", "¡Rayos! ¡Maldito examen!"}),
    say(tamsk, {"Никак не запомню это снаряжение! В одно ухо влетает, в оба вылетает!",
                "I can't remember the equipment! It goes in one ear and out of both!",
                "Não consigo decorar o equipamento! Entra por um ouvido e sai pelos dois!",
                "¡No logro aprenderme el equipo! ¡Me entra por un oído y me sale por los dos!"}),
    say(marrek, {"Не горюй. Завалишь экзамен — глядишь, отправят землю копать. У лопаты всего две детали.",
                 "Cheer up. Fail, and they may send you to work the land. A shovel has only two parts.",
                 "Anime-se. Quem reprova pode ir parar na lavoura. Uma pá só tem duas peças.",
                 "Anímate. Al que reprueba pueden mandarlo a labrar la tierra. Una pala solo tiene dos piezas."}),
    say(tamsk, {"Не хочу лопату! Я тоже хочу в военную полицию!",
                "I don't want a shovel! I want to be in the military police too!",
                "Não quero pá nenhuma! Eu também quero ir para a polícia militar!",
                "¡No quiero una pala! ¡Yo también quiero entrar a la policía militar!"}),
};

// Waits for quest(gorrik) == 1, so unlike the scenes of tamsk and hamrik it does not fit with a
// new game's 0. Its row sets 2. hamrik takes part, but his own quest stays untouched: each row in
// this table moves only the quest of the character who is played. All three speakers are in the
// cast from the start, so no line has to bring one in.
constexpr Line plotters[] = {
    say(hamrik, {"Горрик, а... какой у нас теперь план?", "Gorrik, um... what's the plan now?",
                 "Gorrik, é... qual é o plano agora?", "Gorrik, eh... ¿cuál es el plan ahora?"}),
    say(lisset, {"План? Его сожрал титан. Вместе с нашим Одраном.", "Plan? A titan ate the plan when it ate our Odran.",
                 "Plano? O plano acabou quando um titã devorou o nosso Odran.",
                 "¿Plan? El plan se acabó cuando un titán se comió a nuestro Odran."}),
    say(gorrik, {"Лиссет.", "Lisset.", "Lisset.", "Lisset."}),
    say(gorrik, {"Задание никто не отменял. Выполним — вернёмся домой. Другой дороги нет.",
                 "Our orders stand. We finish the job, we go home. There's no other road.",
                 "A missão continua. Só voltamos para casa depois de cumpri-la. Não há outro caminho.",
                 "La misión sigue en pie. La cumplimos y volvemos a casa. No hay otro camino."}),
    say(lisset,
        {"Чудесно. Только мы даже не знаем, где искать цель.", "Lovely. Except we have no idea where our target is.",
         "Que lindo. Só que nem sabemos onde está o nosso alvo.",
         "Qué bonito. Solo que ni sabemos dónde está nuestro objetivo."}),
    say(hamrik, {"А если... ну, устроить хаос? Тогда ей придётся себя выдать.",
                 "What if we, well... stirred up some chaos? It would have to show itself.",
                 "E se a gente... sei lá, espalhasse o caos? Ele teria que aparecer.",
                 "¿Y si... bueno, sembramos el caos? Tendría que dejarse ver."}),
    say(gorrik, {"Верно. Так и поступим.", "Agreed. That's how we do it.", "De acordo. Vai ser assim.",
                 "De acuerdo. Así lo haremos."}),
    say(lisset, {"Тогда твои друзья-кадеты могут погибнуть. Ты это учёл?",
                 "Then your little cadet friends may die. Had you thought of that?",
                 "Aí seus amiguinhos cadetes podem morrer. Pensou nisso?",
                 "Entonces tus amiguitos cadetes podrían morir. ¿Lo pensaste?"}),
    say(lisset, {"Ты к ним слишком привязался. Даже места им за столом занимаешь.",
                 "You've grown too fond of them. You even save them seats.",
                 "Você se apegou demais a eles. Até guarda lugar na mesa.",
                 "Te encariñaste demasiado con ellos. Hasta les guardas lugar en la mesa."}),
    say(gorrik,
        {"Мы едим за одним столом, и только. Они мне не друзья.",
         "We share a table, nothing more. They're not my friends.",
         "Dividimos a mesa, só isso. Eles não são meus amigos.", "Compartimos la mesa, nada más. No son mis amigos."}),
    say(gorrik, {"Я воин. Сначала задание, потом дом. Остальное не в счёт.",
                 "I'm a warrior. First the mission, then home. Nothing else counts.",
                 "Sou um guerreiro. Primeiro a missão, depois a volta para casa. O resto não conta.",
                 "Soy un guerrero. Primero la misión, luego el regreso a casa. Lo demás no cuenta."}),
};

// The row leaves the middle place to nobody, and gorrik takes it only with his first line, whose
// with() gives the new cast and which plays Story1_show at the same time. Naming him in the row
// would put him in the cast before he joins the talk. The other two have the same places in both
// casts. The scene fits at a new game's quest 0 and sets 1, so it plays once.
constexpr Line talkOfHome[] = {
    say(hamrik, {"Извини... Ты ведь Пелло? Это правда, что ты из Варнхольта?",
                 "Sorry, um... Pello, isn't it? Is it true you're from Varnholt?",
                 "Com licença... Pello, não é? É verdade que você é de Varnholt?",
                 "Perdona... Pello, ¿no? ¿Es cierto que eres de Varnholt?"}),
    say(pello, {"Да. Я там родился и вырос.", "Yes. Born and raised there.", "Sou. Nasci e cresci lá.",
                "Sí. Allí nací y crecí."}),
    say(hamrik,
        {"Значит, ты знаешь, до чего... до чего титаны страшные.", "Then you know how... how terrible the titans are.",
         "Então você sabe como... como os titãs são terríveis.",
         "Entonces sabes lo... lo terribles que son los titanes."}),
    say(hamrik, {"И всё равно пошёл в солдаты? Почему?", "And you still want to be a soldier? Why?",
                 "E mesmo assim quer ser soldado? Por quê?", "¿Y aun así quieres ser soldado? ¿Por qué?"}),
    say(pello, {"Строго говоря, вблизи я нападения не видел. В отличие от Тована.",
                "Strictly speaking, I never saw the attack up close. Not like Tovan did.",
                "Para ser exato, não vi o ataque de perto. O Tovan, sim.",
                "Para ser exacto, no vi el ataque de cerca. Tovan sí."}),
    say(pello,
        {"Но потом власти погнали людей отвоёвывать земли. Безумный план. Я не смог сидеть сложа руки.",
         "But then the state sent people to retake the land. It was a reckless plan, and I couldn't just sit there.",
         "Mas aí o governo mandou o povo retomar as terras. Um plano insensato. Não consegui ficar parado.",
         "Pero luego el gobierno mandó gente a recuperar las tierras. Un plan insensato. No pude quedarme quieto."}),
    say(pello, {"А ты сам откуда, если не секрет?", "And where are you from, if I may ask?",
                "E você, de onde é, se não for indiscrição?", "¿Y tú de dónde eres, si puedo preguntar?"}),
    say(hamrik, {"Мы с Горриком из... из одной горной деревни. Возле внешней стены, Острела.",
                 "Gorrik and I are from... from a mountain village. Near Ostrel, the outer wall.",
                 "Eu e o Gorrik somos de... de uma aldeia nas montanhas. Perto de Ostrel, a muralha externa.",
                 "Gorrik y yo somos de... de una aldea en las montañas. Cerca de Ostrel, la muralla exterior."}),
    say(pello, {"Возле Острела? Постой, но ведь там...", "Near Ostrel? Wait, but that's where...",
                "Perto de Ostrel? Espera, mas foi lá que...", "¿Cerca de Ostrel? Espera, pero ahí fue donde..."}),
    say(hamrik, {"Да... Там.", "Yes... That's where.", "É... Foi lá.", "Sí... Ahí fue."}),
    say(hamrik,
        {"В богатые города сразу послали гонцов. А до нас... новости всегда шли долго.",
         "The rich towns were warned at once. Up our way... news always took its time.",
         "As cidades ricas foram avisadas na hora. Lá na aldeia... a notícia sempre demorava.",
         "A las ciudades ricas les avisaron enseguida. A nosotros... las noticias siempre nos llegaban tarde."}),
    say(hamrik, {"Титаны дошли быстрее.", "The titans didn't.", "Os titãs chegaram antes dela.",
                 "Los titanes llegaron primero."}),
    say(gorrik,
        {"Нашли тему для обеда. С чего вы об этом заговорили?", "Grim talk for the table. What got you two onto that?",
         "Assunto pesado para a mesa. Por que estão falando disso?",
         "Vaya tema para la mesa. ¿Por qué están hablando de eso?"})
        .with({hamrik, gorrik, pello})
        .plays("Story1_show"),
    say(gorrik, {"Хамрик, на два слова. С глазу на глаз.", "Hamrik, a word. Just the two of us.",
                 "Hamrik, preciso falar com você. A sós.", "Hamrik, hablemos un momento. A solas."}),
};

// Shared by the thirteen persuasion rows: the opening, three objections and nine verdicts. One
// talk passes through three of these rows, and with a common cast pello and the guard keep their
// places from one to the next. nobody holds the middle place open.
constexpr Cast atThePantryDoor{pello, nobody, guard};

/// The guard's reply to the second answer, which ends the persuasion one way or the other.
constexpr Scene verdict(int pretext, int detail, std::span<const Line> lines, Effects sets = {forgetAnswers}) {
    // The talk goes on from 7 because four opening lines and three lines of objection come before
    // it. An argument for sets replaces the default list as a whole, so the scouts' row has to
    // name forgetAnswers again beside quest(pello, 4). lines is only a span: the array behind it
    // has to outlive the table, which the arrays at namespace scope do.
    return {.who = {pello},
            .when = {quest(pello) == 3, firstAnswer == pretext, secondAnswer == detail},
            .cast = atThePantryDoor,
            .from = 7,
            .lines = lines,
            .sets = sets,
            .then = &Game::Map0};
}

/// The guard's objection to the first answer, which leads to the second menu.
constexpr Scene objection(int pretext, std::span<const Line> lines) {
    // secondAnswer is not tested, so this row still fits once the second choice is made; that is
    // why the objections stand below the verdicts. There is no sets, to keep the first answer, and
    // no then, because the lines end on a menu. The 4 is the number of lines in
    // approachingTheGuard.
    return {.who = {pello},
            .when = {quest(pello) == 3, firstAnswer == pretext},
            .cast = atThePantryDoor,
            .from = 4,
            .lines = lines};
}

// The first row whose who and when both fit is played, so a character's narrower rows come before
// the wider ones. With pello at 3 and the answers 2 and 1, the scouts' verdict wins over
// objection(2) and the opening. Rows of different characters cannot hide one another, so these
// groups may change places. The last row, for all cadets and without a condition, has to stay
// last: it catches the visits that nothing above fits, with the played character alone in the
// cast.
constexpr Scene scenes[] = {
    {.who = {tovan},
     .when = {quest(tovan) == 1},
     .cast = {tovan, nobody, marrek},
     .lines = quarrel,
     .sets = {quest(tovan, 2)},
     .then = &Game::Map0},
    {.who = {tovan},
     .when = {quest(tovan) == 2},
     .cast = {tovan, nobody, selra},
     .lines = lookingForPello,
     .then = &Game::Map0},
    {.who = {tovan},
     .when = {quest(tovan) == 3},
     .cast = {tovan, nobody, selra},
     .lines = encouragement,
     .then = &Game::Map0},
    {.who = {tovan},
     .when = {quest(tovan) == 4},
     .cast = {tovan, nobody, fennick},
     .lines = tovansDream,
     .sets = {quest(tovan, 5)},
     .then = &Game::Map0},
    {.who = {tovan}, .cast = {tovan}, .lines = tovanIsDone, .then = &Game::Map0},

    {.who = {pello},
     .when = {quest(pello) == 5, quest(tovan) <= 2},
     .cast = {pello},
     .lines = waitingForTovan,
     .then = &Game::Map0},
    {.who = {pello},
     .when = {quest(pello) == 5},
     .cast = {pello, selra, tovan},
     .lines = sharingMeat,
     .sets = {quest(pello, 6)},
     .then = &Game::Map0},

    // The persuasion, last stage first: each answer makes an earlier row fit.
    verdict(1, 1, headache),
    verdict(1, 2, soreLeg),
    verdict(1, 3, brokenArm),
    verdict(2, 1, scoutsReport, {forgetAnswers, quest(pello, 4)}),
    verdict(2, 2, patrolGossip),
    verdict(2, 3, eyewitness),
    verdict(3, 1, stolenPortion),
    verdict(3, 2, smallPortions),
    verdict(3, 3, fedTheFamily),
    objection(1, feigningIllness),
    objection(2, raisingTheAlarm),
    objection(3, beggingForFood),
    {.who = {pello}, .when = {quest(pello) == 3}, .cast = atThePantryDoor, .lines = approachingTheGuard},

    {.who = {selra},
     .when = {quest(selra) == 1, quest(pello) == 6, quest(tovan) == 5, quest(bretta) == 4},
     .cast = {selra, tovan, pello},
     .lines = choosingTheCorps,
     .sets = {quest(selra, 2)},
     .then = &Game::Map0},
    {.who = {selra},
     .when = {quest(selra) == 1},
     .cast = {selra, nobody, tamsk},
     .lines = selraUndecided,
     .then = &Game::Map0},

    {.who = {bretta},
     .when = {quest(bretta) == 1},
     .cast = {bretta, nobody, marrek},
     .lines = askingMarrek,
     .sets = {quest(bretta, 2)},
     .then = &Game::Map0},
    {.who = {bretta},
     .when = {quest(bretta) == 3, quest(pello) == 4},
     .cast = {bretta},
     .lines = guardIsGone,
     .then = &Game::Story12},
    {.who = {bretta},
     .when = {quest(bretta) == 3},
     .cast = {bretta, nobody, guard},
     .lines = sentAway,
     .then = &Game::Map0},

    {.who = {tamsk},
     .when = {quest(tamsk) == 0},
     .cast = {tamsk, nobody, marrek},
     .lines = marrekPassed,
     .sets = {quest(tamsk, 1)},
     .then = &Game::Map0},
    {.who = {gorrik},
     .when = {quest(gorrik) == 1},
     .cast = {gorrik, lisset, hamrik},
     .lines = plotters,
     .sets = {quest(gorrik, 2)},
     .then = &Game::Map0},
    {.who = {hamrik},
     .when = {quest(hamrik) == 0},
     .cast = {hamrik, nobody, pello},
     .lines = talkOfHome,
     .sets = {quest(hamrik, 1)},
     .then = &Game::Map0},
    {.who = cadets, .cast = {played}, .lines = nothingHere, .then = &Game::Map0},
};

} // namespace

// Stands outside the unnamed namespace so that it can be used from elsewhere, while the lines and
// rows stay private to this chapter. A constexpr variable at namespace scope has internal linkage
// by default, so this depends on an earlier extern declaration in an included header.
constexpr Script chapter1{scenes};

} // namespace game::story
