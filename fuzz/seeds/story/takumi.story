# たくみ: 不良に殴られても引かない若者。恩人「あの人」に礼の品を渡せずにいる。

== たくみ 0
# 路地裏。サブは物陰から見ている。
@show Right たくみ 1
@show LeftLeft 不良1 0
@show LeftRight 不良2 0
サブ: あれは…！
@jump LeftLeft
不良1: おうおう兄ちゃん、\nいい時計持ってんじゃねぇか。
@jump LeftRight
不良2: ちょっと貸してくれよ。\nなぁに、一生借りるだけだからよ。
@jump Right
男: …断る。\nこれは、お前らに渡すもんじゃねぇ。
@show LeftLeft 不良3 0
@show LeftRight 不良4 0
@jump LeftLeft
不良3: あぁ？\nなめてんのか、てめぇ。
@jump LeftRight
不良4: やっちまえ！
@texts off
Null: ドカッ！ バキッ！
@shake
@texts on
@show LeftLeft 不良1 1
@show LeftRight 不良2 1
@jump LeftLeft
不良1: へっ、口ほどにもねぇ。\n行くぞ、お前ら。
@show LeftLeft Null
@show LeftRight Null
@show Left サブ 0
@jump Left
サブ: おい、大丈夫か兄ちゃん。\n派手にやられたな。
@jump Right
男: …見てたんなら、\n止めに入れよな。
@jump Left
サブ: 俺は闇金屋のサブってもんだ。\nタダ働きはしねぇ主義でね。\n…で、その時計は無事か？
@show Right たくみ 0
@jump Right
男: …時計は守ったさ。\n \n中身は、このザマだけどな。
@jump Left
サブ: ガラスが粉々じゃねぇか。\nそんなに大事なもんなのか？
@jump Right
男: 世話になった人への贈りもんだ。\nガキの頃、腹すかせてた俺に\n飯を食わせてくれた人でよ。
@show Left サブ 1
@jump Left
サブ: …そうか。\n(どっかで聞いたような話だな…。)
@jump Right
男: あんた、闇金屋って言ったな。\n腕時計をひとつ、用意できねぇか。\n金は必ず返す。
-- request
@show Left サブ 0
@show Right たくみ 0
@goods watch1 1
@waiting 腕時計か。今取り立ててくるから、\nちょっと待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、腕時計だ。\n利子はトイチだぞ、覚悟しとけ。
@show Right たくみ 2
@jump Right
たくみ: …恩に着る。俺はたくみだ。\n借りは必ず返す。

== たくみ 1
# また同じ路地裏。サブは物陰から。
@show Right たくみ 1
@show LeftLeft 不良2 0
@show LeftRight 不良1 0
サブ: …！！
@jump LeftLeft
不良2: しつけぇな、てめぇも。\nまた殴られに来たのかよ。
@jump Right
たくみ: ガキから巻き上げたゲーム、\n返してやれ。
@jump LeftRight
不良1: あぁ？\n拾ったんだよ、拾ったもん。
@show LeftLeft 不良3 0
@show LeftRight 不良4 0
@jump LeftLeft
不良3: 文句あんなら、\n力ずくで取り返してみな！
@texts off
Null: ドカッ！ バキッ！
@shake
@texts on
@show LeftLeft 不良3 1
@show LeftRight 不良4 1
@jump LeftRight
不良4: へへっ、\n今日もオレらの勝ちだな。
@jump LeftLeft
不良3: ゲームは売っぱらって、\nうまいもんでも食おうぜ。
@show LeftLeft Null
@show LeftRight Null
@show Left サブ 0
@jump Left
サブ: またお前か、たくみ。\nよく殴られる奴だな。
@jump Right
たくみ: …サブさんか。\nまた見てたのかよ。
@jump Left
サブ: 通りがかっただけだ。\nで、今日は何を守ってたんだ？
@show Right たくみ 0
@jump Right
たくみ: 近所のガキどもが、あいつらに\nゲーム機を取られたんだ。\n三人して泣いててよ。
@jump Left
サブ: それで一人で乗り込んだのか。\n勝てねぇ喧嘩はするもんじゃねぇぞ。
@jump Right
たくみ: 勝てるかどうかじゃねぇ。\n引けねぇ時ってのがあんだよ。
@show Left サブ 2
@jump Left
サブ: …へっ、言うじゃねぇか。
@show Left サブ 0
@jump Left
サブ: そういや、例の時計は\nちゃんと渡せたのか？
@jump Right
たくみ: …いや、まだだ。
@jump Right
たくみ: いざ顔を見ると、\nなんて言って渡しゃいいのか\nわかんなくなっちまって…。
@show Left サブ 2
@jump Left
サブ: お前、喧嘩より\nそっちのほうが下手くそだな。
@show Right たくみ 1
@jump Right
たくみ: う、うるせぇ！\n…それより頼みがある。\n携帯ゲーム機を三つ、\n用意してくれねぇか。
-- request
@show Left サブ 0
@show Right たくみ 0
@goods game1 3
@waiting 携帯ゲーム機を三つか。\n今取り立ててくるから、待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、携帯ゲーム機三つだ。\nガキどもに返してやんな。
@show Right たくみ 2
@jump Right
たくみ: …助かる。\nこの借りも、まとめて返すからな。

== たくみ 2
@show Left サブ 0
@show Right たくみ 0
@jump Left
サブ: よう、たくみ。
@jump Right
たくみ: サブさん、頼みがある。\n中古の原付を二十台、\n用意してくれ。
-- request
@show Left サブ 1
@show Right たくみ 0
@goods bike1 20
@waiting に、二十台！？…わかったよ。\n今取り立ててくるから、待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、中古の原付二十台だ。\n…で、こんなに何に使うんだ？
@show Right たくみ 2
@jump Right
たくみ: 仲間と配達の仕事を始めるんだ。\n稼いで、借りはきっちり返す。

== たくみ 3
@show Right たくみ 0
@jump Right
たくみ: う～ん、どうしたものか。
@show Left サブ 0
@jump Left
サブ: どうした、たくみ。\n腕組みして唸りやがって。\n配達の仕事はうまくいってんのか？
@jump Right
たくみ: 仕事は順調だ。ただ、あの人に\nちゃんと礼がしたくてよ。\nみんなで着物着て、祝いの席を…。\n着物を二十着、頼めねぇか。
-- request
@show Left サブ 0
@show Right たくみ 0
@goods kimono2 20
@waiting 着物を二十着か。\n今取り立ててくるから、待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、着物二十着だ。\n…例の時計も、その席で渡すのか？
@show Right たくみ 1
@jump Right
たくみ: …ああ。今度こそ、な。\n \nそ、それ以上は聞くなよ！

== たくみ 4
@clear
# 店先。いつもの不良たちが、サブを両脇から囲んでいる。
@show Left サブ 1
@show LeftLeft 不良1 0
@show LeftRight 不良2 0
@show Right たくみ 0
@jump Left
サブ: …！
@jump LeftLeft
不良1: ちわっす！
@jump LeftRight
不良2: サブの兄貴っすね！\nいつもたくみさんが\nお世話になってます！
@jump Left
サブ: な、なんだお前ら！？\nたくみを殴ってた連中じゃねぇか！
@jump Right
たくみ: 落ち着いてくれ、サブさん。\nこいつらが、俺の配達の仲間だ。
@jump Left
サブ: はぁ！？
@show LeftLeft 不良3 0
@show LeftRight 不良4 0
@jump LeftLeft
不良3: たくみさん、何べん殴っても\n立ち上がってくるんすよ。\n根負けしたっす。
@jump LeftRight
不良4: それに、たくみさんが\n連れてってくれた食堂の飯が、\nうまくてうまくて…。
@jump LeftLeft
不良3: ガキどものゲームも、\nちゃんと謝って返したっす！
@show Left サブ 2
@jump Left
サブ: …へっ。\n大したもんだな、たくみ。
@jump Right
たくみ: 今日はこれを渡しに来た。\n時計とゲームと原付と着物の分だ。\n配達で稼いだ金だ。
@jump Left
サブ: …本当に返しに来る奴が\nいるとはな。\n利子はまけといてやるよ。
@show Right たくみ 2
@jump Right
たくみ: 借りは返すって言ったろ。
@show Left サブ 0
@jump Left
サブ: ったく、頑固な奴だ。\n \nで、肝心の時計は渡せたのか？
@show Right たくみ 0
@jump Right
たくみ: ……まだだ。
@show LeftLeft 不良1 1
@show LeftRight 不良2 1
@jump LeftLeft
不良1: たくみさん、あの人の前だと\n急に無口になるんすよ～。
@show Right たくみ 1
@jump Right
たくみ: う、うるせぇ！\n今度の祝いの席で、必ず渡す！\n…行くぞ、お前ら！
